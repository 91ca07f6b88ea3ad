/*
 * Runs the test fixture's game harness. SetUp copies the game's data files, except settings.xml,
 * into a temporary working folder, installs a fake camera backend and opens a GL frame; TearDown
 * undoes these in reverse. A test may call writeSettings first, then setUpGame. Each turn then
 * pushes a depth frame into the fake camera, runs the update hook and, if asked, the draw hook.
 * The throw helpers step turns until app->phase changes. targetForSeed and seedForTarget replay
 * the random grid point a seed gives.
 */
#include "GameFixture.h"

#include "FileText.h"
#include "RandomGridPoint.h"
#include "ofxKinect.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

// Every pixel starts at 4500 mm, the empty scene the body rectangles are stamped onto.
GameFixture::Frame::Frame() : mm(640 * 480, 4500) {}

GameFixture::Frame& GameFixture::Frame::body(int left, int top, int right, int bottom,
                                             uint16_t depth) {
    // The game mirrors the camera's picture left to right by default, so
    // mirrored column x is the camera's column 639 - x.
    for (int y = std::max(0, top); y < std::min(480, bottom); ++y) {
        for (int x = std::max(0, left); x < std::min(640, right); ++x) {
            // For example, bystander's mirrored columns 0 to 59 fill camera columns 639 down to
            // 580.
            mm[static_cast<size_t>(y) * 640 + static_cast<size_t>(639 - x)] = depth;
        }
    }
    return *this;
}

GameFixture::Frame& GameFixture::Frame::bodyAround(float x, float y, int half) {
    const int cx = static_cast<int>(x);
    const int cy = static_cast<int>(y);
    // Right and bottom are exclusive, hence the +1. With the default half of 25 around (100.7,
    // 50.2), the square covers columns 75 to 125 and rows 25 to 75.
    return body(cx - half, cy - half, cx + half + 1, cy + half + 1);
}

void GameFixture::SetUp() {
    folder.emplace(true, "gk-game");
    const fs::path data = GK_GAME_DATA_DIR;
    if (fs::exists(data)) {
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.is_regular_file() && entry.path().filename() != "settings.xml") {
                fs::copy_file(entry.path(), folder->dataPath(entry.path().filename().string()));
            }
        }
    }

    camera = std::make_shared<ofxKinectFakeBackend>(1);
    // Installed in SetUp, before any test calls setUpGame, so the game's set-up finds the fake
    // device.
    ofxKinect::setBackend(camera);
    gktest::beginGlFrame();
}

void GameFixture::TearDown() {
    // The game exits while its backend and working folder still exist; the folder goes last
    // because it is the working directory.
    if (app) {
        app->onExit();
        app.reset();
    }
    ofxKinect::setBackend(nullptr);
    folder.reset();
}

void GameFixture::writeSettings(const std::string& content) {
    gktest::writeFile(folder->dataPath("settings.xml"), content);
}

void GameFixture::setUpGame() {
    // Zero-filled, then built, as the program entry creates it.
    app.reset(new testApp());
    app->onSetup();
}

void GameFixture::turn(const Frame& frame, bool draw) {
    // The frame is pushed before onUpdate so that this update sees it.
    camera->pushDepthFrame(frame.mm.data());
    app->onUpdate();
    if (draw) {
        drawOnly();
    }
}

void GameFixture::drawOnly() {
    gktest::beginGlFrame();
    app->onDraw();
}

void GameFixture::savePicture(const std::string& name) const {
    gktest::saveFramePng(folder->keptPath(name).string());
}

GameFixture::Frame GameFixture::dotsCovered() {
    Frame frame;
    frame.body(200, 130, 440, 181);
    return frame;
}

GameFixture::Frame GameFixture::bystander() {
    // Left of the first grid column and below the last row.
    Frame frame;
    frame.body(0, 360, 60, 480);
    return frame;
}

void GameFixture::startGame() {
    turn(dotsCovered());
    // An ASSERT failing here returns only from this helper; the calling test carries on unless it
    // checks for the failure.
    ASSERT_EQ(app->startScreen, 0);
    ASSERT_EQ(app->phase, testApp::PHASE_READY);
}

void GameFixture::throwWithSeed(unsigned seed, const Frame& frame) {
    // Only a new throw draws random numbers, so seeding before every frame
    // until it comes seeds exactly that throw.
    for (int i = 0; i < 400; ++i) {
        srand(seed);
        const int before = app->phase;
        turn(frame, false);
        // Any phase change is drawn, but only reaching PHASE_FLYING ends the loop; after 400 turns
        // without it the test fails.
        if (app->phase != before) {
            drawOnly();
            if (app->phase == testApp::PHASE_FLYING) {
                return;
            }
        }
    }
    FAIL() << "no new throw";
}

void GameFixture::runToArrival(const Frame& frame) {
    // Capped at 400 turns so a throw that never arrives fails the assertion below instead of
    // hanging.
    for (int i = 0; i < 400 && app->phase != testApp::PHASE_ARRIVED; ++i) {
        // The draws only count while the judging window is open, so the
        // countdown runs without them.
        const int before = app->phase;
        turn(frame, false);
        if (app->phase != before) {
            drawOnly();
        }
    }
    ASSERT_EQ(app->phase, testApp::PHASE_ARRIVED);
}

void GameFixture::judgedThrow(unsigned seed, bool cover) {
    throwWithSeed(seed, bystander());
    if (cover) {
        // Covers the target at its camera coordinates, with the default 25 pixels each way.
        runToArrival(Frame().bodyAround(app->targetCameraX, app->targetCameraY));
    } else {
        runToArrival(bystander());
    }
}

ExpectedTarget targetForSeed(unsigned seed) {
    srand(seed);
    const GridPoint target = randomGridPoint();
    return ExpectedTarget{target.column, target.row};
}

unsigned seedForTarget(int column, int row) {
    // Seeds are tried from 1 upward, so 0 comes back only when no seed below one million lands on
    // that point.
    for (unsigned seed = 1; seed < 1000000; ++seed) {
        const ExpectedTarget target = targetForSeed(seed);
        if (target.column == column && target.row == row) {
            return seed;
        }
    }
    return 0;
}
