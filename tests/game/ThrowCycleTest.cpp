#include "GameFixture.h"
#include "OutputCapture.h"

#include <cstdint>
#include <string>

namespace {

using ThrowCycleTest = GameFixture;

TEST_F(ThrowCycleTest, NewThrowAnnouncesTheSeededPointAndCountsDown) {
    setUpGame();
    startGame();
    const ExpectedTarget expected = targetForSeed(7);
    throwWithSeed(7, bystander());

    EXPECT_EQ(app->gridCol, static_cast<float>(expected.column));
    EXPECT_EQ(app->gridRow, static_cast<float>(expected.row));
    EXPECT_EQ(app->shownX, expected.column);
    EXPECT_EQ(app->shownY, 8 - expected.row);
    EXPECT_EQ(app->hitResult, testApp::HIT_NONE);
    EXPECT_EQ(app->judgeNow, 0);
    EXPECT_EQ(app->ballImageX, 475);
    EXPECT_EQ(app->ballImageY, 673);

    // Level 5: six seconds of camera time, one timer step per new frame,
    // with the marker at rest, then a flight of half a second.
    int waited = 0;
    while (app->ballTimer.isWaiting() && waited < 400) {
        EXPECT_EQ(app->ballTimer.currentPosition(), ofPoint(512, 710, 0));
        turn(bystander(), false);
        ++waited;
    }
    EXPECT_GE(waited, 179);
    EXPECT_LE(waited, 181);
    int flying = 0;
    while (app->phase == testApp::PHASE_FLYING && flying < 100) {
        turn(bystander(), false);
        ++flying;
    }
    EXPECT_GE(flying, 13);
    EXPECT_LE(flying, 16);
    EXPECT_EQ(app->phase, testApp::PHASE_ARRIVED);
    EXPECT_EQ(app->judgeNow, 1);
    EXPECT_EQ(app->roundCount, 1);
    EXPECT_EQ(app->ballTimer.currentPosition(), ofPoint(app->targetScreenX, app->targetScreenY, 0));
}

TEST_F(ThrowCycleTest, AfterArrivalTheBallIsPlacedThenTheResultPausesTwoSeconds) {
    setUpGame();
    startGame();
    judgedThrow(seedForTarget(3, 5), false);
    const float x = app->targetScreenX;
    const float y = app->targetScreenY;
    ASSERT_EQ(ofPoint(x, y, 0), ofPoint(269, 395, 0));

    // One transition per new frame: placing the ball comes in the next one.
    turn(bystander());
    EXPECT_EQ(app->phase, testApp::PHASE_PLACED);
    EXPECT_EQ(app->judgeNow, 0);
    EXPECT_EQ(app->ballImageX, 232);
    EXPECT_EQ(app->ballImageY, 358);
    EXPECT_TRUE(app->ballTimer.isBusy());

    turn(bystander());
    EXPECT_EQ(app->phase, testApp::PHASE_READY);
    EXPECT_TRUE(app->ballTimer.isWaiting());
    EXPECT_EQ(app->ballTimer.currentPosition(), ofPoint(x, y, 0));

    int paused = 0;
    while (app->phase == testApp::PHASE_READY && paused < 200) {
        turn(bystander(), false);
        ++paused;
    }
    EXPECT_GE(paused, 59);
    EXPECT_LE(paused, 61);
    EXPECT_EQ(app->phase, testApp::PHASE_FLYING) << "the next throw follows the pause directly";
    EXPECT_EQ(app->hitResult, testApp::HIT_NONE);
}

struct QuadrantCase {
    int mode;
    int column;
    int row;
    int shownX;
    int shownY;
    float screenX;
    float screenY;
    float cameraX;
    float cameraY;
};

class QuadrantTest : public GameFixture, public ::testing::WithParamInterface<QuadrantCase> {};

TEST_P(QuadrantTest, ModeSetsTheAnnouncedPair) {
    const QuadrantCase c = GetParam();
    setUpGame();
    app->quadrantMode.setValue(c.mode);
    startGame();
    // A value out of range leaves whatever pair was announced before.
    app->shownX = 123;
    app->shownY = -45;
    throwWithSeed(seedForTarget(c.column, c.row), bystander());
    EXPECT_EQ(app->shownX, c.shownX);
    EXPECT_EQ(app->shownY, c.shownY);
    // Every mode throws at the same grid points; the camera point is the
    // screen point divided by 1.6.
    EXPECT_EQ(app->targetScreenX, c.screenX);
    EXPECT_EQ(app->targetScreenY, c.screenY);
    EXPECT_EQ(app->targetCameraX, c.cameraX);
    EXPECT_EQ(app->targetCameraY, c.cameraY);
}

// Screen and camera points of the grid's corners and of an inner point.
INSTANTIATE_TEST_SUITE_P(
    Modes, QuadrantTest,
    ::testing::Values(QuadrantCase{1, 0, 0, 0, 8, 122, 150, 76.25f, 93.75f},
                      QuadrantCase{2, 0, 0, -8, 8, 122, 150, 76.25f, 93.75f},
                      QuadrantCase{3, 0, 0, -8, 4, 122, 150, 76.25f, 93.75f},
                      QuadrantCase{4, 0, 0, -8, 4, 122, 150, 76.25f, 93.75f},
                      QuadrantCase{1, 16, 8, 16, 0, 906, 542, 566.25f, 338.75f},
                      QuadrantCase{2, 16, 8, 8, 0, 906, 542, 566.25f, 338.75f},
                      QuadrantCase{3, 16, 8, 8, -4, 906, 542, 566.25f, 338.75f},
                      QuadrantCase{4, 5, 2, -3, 2, 367, 248, 229.375f, 155},
                      QuadrantCase{0, 5, 2, 123, -45, 367, 248, 229.375f, 155},
                      QuadrantCase{5, 5, 2, 123, -45, 367, 248, 229.375f, 155},
                      QuadrantCase{1, 16, 0, 16, 8, 906, 150, 566.25f, 93.75f},
                      QuadrantCase{3, 0, 8, -8, -4, 122, 542, 76.25f, 338.75f}));

// The countdown before a throw: 0 or less starts the flight at once; levels
// that only a settings file can give, at the ends of the integer range, give
// the printed speed and the countdown the rule says, with no wrap-around on
// the way.
struct DelayCase {
    int level;
    bool proportional;
    int roundCount;
    const char* printed;
    bool countsDown; // a positive delay: the marker waits before it flies
};

class DelayTest : public GameFixture, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTest, SpeedAndCountdownFollowTheLevel) {
    const DelayCase c = GetParam();
    setUpGame();
    app->difficultyLevel.setValue(c.level);
    app->proportionalDifficulty.setValue(c.proportional);
    startGame();
    app->roundCount = c.roundCount;
    const std::string printed = gktest::captureCout([&] { throwWithSeed(11, bystander()); });
    EXPECT_EQ(printed, c.printed);
    EXPECT_EQ(app->ballTimer.isWaiting(), c.countsDown);
    EXPECT_EQ(app->ballTimer.isRunning(), !c.countsDown);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DelayTest,
    ::testing::Values(
        // A countdown of exactly 0, and below 0.
        DelayCase{11, false, 0, "", false}, DelayCase{10, true, 10, "11\n", false},
        DelayCase{10, true, 11, "11.1\n", false},
        // The third throw at the largest level: level x rounds exceeds 32 bits.
        DelayCase{INT32_MAX, true, 2, "2.19043e+09\n", false},
        // 30,000,000 after 72 throws.
        DelayCase{30000000, true, 72, "5.16e+07\n", false},
        DelayCase{INT32_MIN, true, 3, "-2.21191e+09\n", true},
        // 11 minus the smallest level: a countdown of about 68 years.
        DelayCase{INT32_MIN, false, 0, "", true}));

TEST_F(ThrowCycleTest, ProportionalDifficultyPrintsEachThrowsSpeed) {
    setUpGame();
    app->proportionalDifficulty.setValue(true);
    startGame();
    // Three misses end the game; the restart counts rounds from 1.
    const std::string printed = gktest::captureCout([&] {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            judgedThrow(seed, false);
        }
        ASSERT_EQ(app->misses, 4);
        turn(dotsCovered());
        ASSERT_EQ(app->gameOver, 0);
        turn(bystander());
    });
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(printed, "5\n5.05\n5.1\n5.05\n");
    EXPECT_EQ(app->throwSpeed, 5.05f);
    // The countdown after the restart is shorter: 5.95 s.
    int waited = 0;
    while (app->ballTimer.isWaiting() && waited < 400) {
        turn(bystander(), false);
        ++waited;
    }
    EXPECT_GE(waited, 178);
    EXPECT_LE(waited, 180);
}

} // namespace
