#pragma once

#include "GlTestWindow.h"
#include "TempFolder.h"
#include "ofxKinectFakeBackend.h"
#include "testApp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Drives the real game object hook by hook inside the test window, with
// depth frames delivered through the camera kit's fake device, from a
// private copy of the game's data folder (without a settings file, so the
// panel starts from its defaults).
class GameFixture : public ::testing::Test {
protected:
    // A depth frame in millimetres as the camera sees it, with the picture
    // drawn in the game's mirrored view: body rectangles are given in the
    // camera pixels the game tests against.
    struct Frame {
        std::vector<uint16_t> mm;
        Frame();
        // A body at 2 m (inside the default depth band) over the mirrored
        // rectangle [left, right) x [top, bottom).
        Frame& body(int left, int top, int right, int bottom, uint16_t depth = 2000);
        // A body around the point (x, y) of the mirrored view, `half` pixels
        // each way.
        Frame& bodyAround(float x, float y, int half = 25);
    };

    void SetUp() override;
    void TearDown() override;

    // Writes data/settings.xml before set-up.
    void writeSettings(const std::string& content);

    // Builds the game object and runs its set-up hook.
    void setUpGame();

    // One turn of the platform's loop: a new camera frame, the update hook,
    // then the draw hook (skipped with draw = false).
    void turn(const Frame& frame, bool draw = true);
    void drawOnly();
    // Saves the last drawn frame as a PNG beside the test executable, for
    // looking at what the game drew.
    void savePicture(const std::string& name) const;

    // A body that covers both dots, so the start and game-over screens end.
    static Frame dotsCovered();
    // A body that covers neither the dots nor any grid point.
    static Frame bystander();

    // From the start screen into play: the first throw is armed at the next
    // frame.
    void startGame();
    // Runs frames until a new throw is armed, with the random generator
    // seeded for it.
    void throwWithSeed(unsigned seed, const Frame& frame);
    // Runs frames until the throw has arrived (judging window open).
    void runToArrival(const Frame& frame);
    // A whole throw, the body covering its target or standing aside, up to
    // the judging draw.
    void judgedThrow(unsigned seed, bool cover);

    // The working directory while the test runs.
    std::optional<gktest::InTempFolder> folder;
    std::shared_ptr<ofxKinectFakeBackend> camera;
    std::unique_ptr<testApp> app;
};

// The pair and target that the throw cycle derives from the first two
// numbers of the generator after srand(seed).
struct ExpectedTarget {
    int column;
    int row;
};
ExpectedTarget targetForSeed(unsigned seed);
// A seed whose throw lands on the given grid point.
unsigned seedForTarget(int column, int row);
