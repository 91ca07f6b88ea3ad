#include "GameFixture.h"
#include "GameScreenColours.h"
#include "OutputCapture.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"

#include <functional>

namespace {

using DrawTest = GameFixture;

// Pixels of the last drawn frame in [left, right) x [top, bottom) that
// satisfy `match`.
int countPixels(int left, int top, int right, int bottom,
                const std::function<bool(const ofColor&)>& match) {
    const std::vector<unsigned char> frame = gktest::readFrame();
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const size_t i = (static_cast<size_t>(y) * gktest::kWidth + static_cast<size_t>(x)) * 4;
            if (match(ofColor(frame[i], frame[i + 1], frame[i + 2], frame[i + 3]))) {
                ++count;
            }
        }
    }
    return count;
}

using gamescreen::brightWhite;
using gamescreen::pairOrange;
using gamescreen::silhouetteBlue;
using gamescreen::textGreen;

class DrawnGame : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        setUpGame();
        // Every check below looks at pictures and text: without them it
        // would pass or fail for the wrong reason.
        ASSERT_TRUE(app->backgroundImage.isAllocated()) << "background.png did not load";
        ASSERT_TRUE(app->titleFont.isLoaded()) << "ANDYB.ttf did not load";
    }

    // A body whose right edge has teeth 4 pixels deep in every other row, as a
    // depth camera's ragged edge has: drawn at "outline simplify" 0 the teeth
    // show, at 5 they are smoothed away.
    static Frame toothedBody(int left) {
        Frame frame;
        for (int y = 250; y < 400; ++y) {
            frame.body(left, y, left + 100 + ((y % 2 == 0) ? 4 : 0), y + 1);
        }
        return frame;
    }
};

TEST_F(DrawnGame, SilhouetteIsDrawnTranslucentBlueScaledToTheScreen) {
    Frame frame;
    frame.body(100, 300, 200, 400);
    turn(frame);
    savePicture("silhouette.png");
    // Camera (100..200, 300..400) is screen (160..320, 480..640).
    EXPECT_GT(countPixels(170, 490, 310, 630, silhouetteBlue), 140 * 140 * 9 / 10);
    EXPECT_EQ(countPixels(330, 490, 400, 630, silhouetteBlue), 0);
    EXPECT_EQ(countPixels(170, 420, 310, 470, silhouetteBlue), 0);
}

TEST_F(DrawnGame, StartBoxAppearsOnlyOverABody) {
    turn(Frame());
    const int withoutBody = countPixels(312, 300, 712, 550, textGreen);
    turn(bystander());
    savePicture("start-screen.png");
    const int withBody = countPixels(312, 300, 712, 550, textGreen);
    EXPECT_GT(withBody, withoutBody + 1000);
    // No pair is announced on the start screen.
    EXPECT_LT(countPixels(100, 200, 1000, 460, pairOrange), 200);
}

TEST_F(DrawnGame, AnnouncedPairIsDrawnDuringPlay) {
    startGame();
    throwWithSeed(seedForTarget(3, 2), bystander());
    drawOnly();
    savePicture("pair.png");
    EXPECT_GT(countPixels(100, 200, 1000, 460, pairOrange), 5000);
}

struct MarkCase {
    int misses;
    bool lit[3];
};

class MissMarkTest : public DrawnGame, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MissMarkTest, MarksLightUpWithTheMisses) {
    const MarkCase c = GetParam();
    app->misses = c.misses;
    drawOnly();
    savePicture("marks-" + std::to_string(c.misses) + ".png");
    for (int i = 0; i < 3; ++i) {
        const int left = gamescreen::kMarkLeft[i];
        const int bright = countPixels(left, gamescreen::kMarkTop, left + gamescreen::kMarkWidth,
                                       gamescreen::kMarkBottom, brightWhite);
        if (c.lit[i]) {
            EXPECT_GT(bright, gamescreen::kLitMarkPixels) << "mark " << i;
        } else {
            EXPECT_EQ(bright, 0) << "mark " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Misses, MissMarkTest,
                         ::testing::Values(MarkCase{1, {false, false, false}},
                                           MarkCase{2, {true, false, false}},
                                           MarkCase{3, {true, true, false}},
                                           MarkCase{4, {true, true, true}},
                                           MarkCase{7, {true, true, true}}));

// The pair's left end depends on the signs: a minus sign widens the text.
TEST_F(DrawnGame, PairStartsFurtherLeftForEachNegativeNumber) {
    startGame();
    auto leftEdge = [&](int x, int y) {
        app->shownX = x;
        app->shownY = y;
        drawOnly();
        const std::vector<unsigned char> frame = gktest::readFrame();
        for (int column = 0; column < gktest::kWidth; ++column) {
            for (int row = 200; row < 460; ++row) {
                const size_t i = (static_cast<size_t>(row) * gktest::kWidth + column) * 4;
                if (pairOrange(ofColor(frame[i], frame[i + 1], frame[i + 2]))) {
                    return column;
                }
            }
        }
        return -1;
    };
    const int bothNegative = leftEdge(-1, -1);
    ASSERT_GE(bothNegative, 0);
    EXPECT_NEAR(leftEdge(0, 0) - bothNegative, 75, 1);
    EXPECT_NEAR(leftEdge(0, -3) - bothNegative, 25, 1);
    EXPECT_NEAR(leftEdge(-2, 0) - bothNegative, 25, 1);
    EXPECT_NEAR(leftEdge(16, 8) - bothNegative, 75, 1);
}

// Settings 3 and 4 show the same grid and labels; a value out of range
// (only a settings file can give one) shows neither grid nor labels.
TEST_F(DrawnGame, QuadrantSettingChoosesGridAndLabels) {
    auto frameFor = [&](int mode) {
        app->quadrantMode.setValue(mode);
        drawOnly();
        return gktest::readFrame();
    };
    EXPECT_TRUE(frameFor(3) == frameFor(4));
    EXPECT_TRUE(frameFor(0) == frameFor(5));
    EXPECT_FALSE(frameFor(1) == frameFor(0));
    EXPECT_FALSE(frameFor(1) == frameFor(2));
    EXPECT_FALSE(frameFor(2) == frameFor(3));

    // The y-axis labels are the dark green numbers left of the grid.
    frameFor(5);
    EXPECT_EQ(countPixels(50, 110, 118, 560, textGreen), 0);
    frameFor(1);
    EXPECT_GT(countPixels(50, 110, 118, 560, textGreen), 1000);
}

// The drawn silhouettes are made once per camera frame and tolerance: the
// draws between two frames show the same, and a new frame or another
// "outline simplify" shows in the very next draw.
TEST_F(DrawnGame, SilhouetteFollowsEachNewFrameAndTheSimplifySetting) {
    app->outlineSimplify.setValue(0.0f);
    turn(toothedBody(100));
    savePicture("toothed-silhouette.png");
    const std::vector<unsigned char> toothed = gktest::readFrame();
    // Camera (100..204, 250..400) is screen (160..326, 400..640).
    ASSERT_GT(countPixels(170, 410, 310, 630, silhouetteBlue), 140 * 220 * 9 / 10);

    drawOnly();
    EXPECT_TRUE(gktest::readFrame() == toothed) << "a draw without a new frame";

    app->outlineSimplify.setValue(5.0f);
    drawOnly();
    EXPECT_FALSE(gktest::readFrame() == toothed) << "the teeth are smoothed at once";
    app->outlineSimplify.setValue(0.0f);
    drawOnly();
    EXPECT_TRUE(gktest::readFrame() == toothed) << "and come back with the tolerance";

    // The same body further right (clear of the start box), with as many
    // blobs as before.
    turn(toothedBody(460));
    EXPECT_EQ(countPixels(170, 410, 310, 630, silhouetteBlue), 0);
    EXPECT_GT(countPixels(746, 410, 886, 630, silhouetteBlue), 140 * 220 * 9 / 10);
}

TEST_F(DrawnGame, CameraViewsShowTheSilhouetteMask) {
    Frame frame;
    frame.body(100, 300, 200, 400);
    turn(frame);
    // Camera (100..200, 300..400) is (72..135, 507..570) in the mask view;
    // the part looked at keeps clear of the grid's white rings.
    EXPECT_EQ(countPixels(76, 515, 112, 562, brightWhite), 0);
    app->showCameraImages.setValue(true);
    drawOnly();
    savePicture("camera-views.png");
    EXPECT_EQ(countPixels(76, 515, 112, 562, brightWhite), 36 * 47);
    EXPECT_EQ(countPixels(140, 515, 200, 562, brightWhite), 0);
}

TEST_F(DrawnGame, CrowdStartsWithTheFirstFrameOnly) {
    EXPECT_EQ(app->crowdStarted, 0);
    drawOnly();
    EXPECT_EQ(app->crowdStarted, 1);
    ASSERT_TRUE(app->crowdSound.isLoaded());
    EXPECT_TRUE(app->crowdSound.getIsPlaying());
    app->crowdSound.stop();
    drawOnly();
    EXPECT_FALSE(app->crowdSound.getIsPlaying());
}

} // namespace

namespace {

// Stands in for the game's window so that the game sees a window size; the
// pixels still go to the test window.
class SizedWindow : public ofAppBaseWindow {
public:
    void setupOpenGL(int w, int h, int) override { setSize(w, h); }
    void initializeWindow(ofBaseApp*) override {}
    void runMainLoop() override {}
    void setFrameRate(int) override {}
    float getFrameRate() const override { return 0; }
    void setVerticalSync(bool) override {}
    void setFullscreen(bool) override {}
    ofWindowMode getWindowMode() const override { return OF_WINDOW; }
    int getWidth() const override { return width; }
    int getHeight() const override { return height; }
    void setSize(int w, int h) {
        width = w;
        height = h;
    }

private:
    int width = 0;
    int height = 0;
};

} // namespace

// The background and grid are drawn from a buffer that is rendered once; a
// change of the quadrant setting or of the window's size must show on the
// very next frame, exactly as a game started in that state draws it.
TEST_F(DrawnGame, StillLayersFollowTheQuadrantSettingAndWindowSize) {
    static SizedWindow window; // the platform keeps it for the process
    ofSetupOpenGL(&window, gktest::kWidth, gktest::kHeight, OF_WINDOW);
    struct State {
        int mode;
        int width;
        int height;
    };
    const State states[] = {{1, 1024, 768}, {2, 1024, 768}, {3, 1024, 768}, {5, 1024, 768},
                            {4, 1024, 768}, {4, 800, 600},  {1, 800, 600},  {1, 1024, 768}};
    auto frameIn = [&](const State& s) {
        window.setSize(s.width, s.height);
        app->quadrantMode.setValue(s.mode);
        drawOnly();
        return gktest::readFrame();
    };
    std::vector<std::vector<unsigned char>> changed;
    for (const State& s : states) {
        changed.push_back(frameIn(s));
    }
    for (size_t i = 0; i < std::size(states); ++i) {
        app->onExit();
        setUpGame();
        const std::vector<unsigned char> fresh = frameIn(states[i]);
        EXPECT_TRUE(changed[i] == fresh) << "state " << i;
    }
    // The background follows the window: beyond 800 x 600 lies the clear colour.
    frameIn({1, 800, 600});
    EXPECT_EQ(gktest::readPixel(900, 700), ofColor(0, 0, 0, 255));
    frameIn({1, 1024, 768});
    EXPECT_NE(gktest::readPixel(900, 700), ofColor(0, 0, 0, 255));
    window.setSize(0, 0);
}

// The game turns the window's clear off, so each frame must cover whatever
// the frame before left: with the still layers' buffer and without one (no
// window size), a frame over junk is the frame over a cleared window.
TEST_F(DrawnGame, FrameOverAnUnclearedWindowIsTheFrameOverACleared) {
    static SizedWindow window; // the platform keeps it for the process
    ofSetupOpenGL(&window, gktest::kWidth, gktest::kHeight, OF_WINDOW);
    const ofColor junk(250, 0, 250, 255);
    for (const int size : {1, 0}) {
        window.setSize(size * gktest::kWidth, size * gktest::kHeight);
        drawOnly();
        gktest::beginGlFrame(ofGetBackground());
        app->onDraw();
        const std::vector<unsigned char> cleared = gktest::readFrame();
        gktest::beginGlFrame(junk);
        app->onDraw();
        EXPECT_TRUE(gktest::readFrame() == cleared) << "window size factor " << size;
    }
    window.setSize(0, 0);
}

// Pictures that failed to load are left out of the still layers' buffer but
// still warn in every frame, as when they were drawn directly.
TEST_F(DrawTest, MissingStillPicturesWarnInEveryFrame) {
    static SizedWindow window; // the platform keeps it for the process
    ofSetupOpenGL(&window, gktest::kWidth, gktest::kHeight, OF_WINDOW);
    std::filesystem::remove("data/background.png");
    std::filesystem::remove("data/grid1.png");
    gktest::captureOutput([&] { setUpGame(); });
    for (int frame = 0; frame < 3; ++frame) {
        const gktest::CapturedOutput output = gktest::captureOutput([&] { drawOnly(); });
        const std::string log = output.out + output.err;
        size_t warnings = 0;
        for (size_t at = log.find("draw called on an empty image"); at != std::string::npos;
             at = log.find("draw called on an empty image", at + 1)) {
            ++warnings;
        }
        EXPECT_EQ(warnings, 2u) << "frame " << frame << ":\n" << log;
    }
    window.setSize(0, 0);
}
