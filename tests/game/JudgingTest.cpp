#include "GameFixture.h"

namespace {

using JudgingTest = GameFixture;

TEST_F(JudgingTest, CoveredTargetIsSavedAndCountedOnce) {
    setUpGame();
    startGame();
    judgedThrow(seedForTarget(8, 4), true);
    EXPECT_EQ(app->hitResult, testApp::HIT_SAVED);
    EXPECT_EQ(app->score, 1);
    ASSERT_TRUE(app->saveSound.isLoaded());
    EXPECT_TRUE(app->saveSound.getIsPlaying());
    // Every draw of the judging window repeats the test but counts nothing.
    drawOnly();
    drawOnly();
    EXPECT_EQ(app->hitResult, testApp::HIT_SAVED);
    EXPECT_EQ(app->score, 1);
    EXPECT_EQ(app->misses, 1);

    // The next throw clears the verdict; its own save counts again.
    judgedThrow(seedForTarget(2, 7), true);
    EXPECT_EQ(app->score, 2);
}

TEST_F(JudgingTest, UncoveredTargetIsMissedAndCountedOnce) {
    setUpGame();
    startGame();
    judgedThrow(seedForTarget(8, 4), false);
    EXPECT_EQ(app->hitResult, testApp::HIT_MISSED);
    EXPECT_EQ(app->misses, 2);
    ASSERT_TRUE(app->missSound.isLoaded());
    EXPECT_TRUE(app->missSound.getIsPlaying());
    drawOnly();
    drawOnly();
    EXPECT_EQ(app->misses, 2);
    EXPECT_EQ(app->score, 0);
}

TEST_F(JudgingTest, NobodyInViewCountsNeitherWay) {
    setUpGame();
    startGame();
    throwWithSeed(seedForTarget(8, 4), bystander());
    runToArrival(Frame());
    drawOnly();
    EXPECT_EQ(app->hitResult, testApp::HIT_NONE);
    EXPECT_EQ(app->score, 0);
    EXPECT_EQ(app->misses, 1);
    // The cycle goes on all the same.
    turn(Frame());
    EXPECT_EQ(app->phase, testApp::PHASE_PLACED);
}

struct TwoBlobCase {
    bool largerCovers;
    int expected;
};

class TwoBlobTest : public GameFixture, public ::testing::WithParamInterface<TwoBlobCase> {};

// The blobs come largest first and each overwrites the verdict, so the
// smaller one decides.
TEST_P(TwoBlobTest, SmallerBlobDecides) {
    const TwoBlobCase c = GetParam();
    setUpGame();
    startGame();
    throwWithSeed(seedForTarget(4, 3), bystander());
    const float x = app->targetCameraX;
    const float y = app->targetCameraY;
    Frame frame;
    if (c.largerCovers) {
        frame.bodyAround(x, y, 40).body(500, 380, 560, 440);
    } else {
        frame.bodyAround(x, y, 25).body(400, 350, 600, 470);
    }
    runToArrival(frame);
    ASSERT_EQ(app->blobFinder.blobs.size(), 2u);
    EXPECT_EQ(app->hitResult, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Order, TwoBlobTest,
                         ::testing::Values(TwoBlobCase{true, testApp::HIT_MISSED},
                                           TwoBlobCase{false, testApp::HIT_SAVED}));

// The raw outline decides, not the simplified silhouette that is drawn: a
// notch shallower than the drawing tolerance vanishes from the drawing but
// still leaves the target out.
TEST_F(JudgingTest, TargetInAShallowNotchIsMissed) {
    setUpGame();
    app->outlineSimplify.setValue(5.0f);
    startGame();
    throwWithSeed(seedForTarget(8, 4), bystander());
    const int x = static_cast<int>(app->targetCameraX);
    const int top = static_cast<int>(app->targetCameraY) - 2;
    Frame frame;
    frame.body(x - 40, top, x, top + 40)
        .body(x + 2, top, x + 40, top + 40)
        .body(x, top + 4, x + 2, top + 40);
    runToArrival(frame);
    ASSERT_EQ(app->blobFinder.blobs.size(), 1u);
    EXPECT_EQ(app->hitResult, testApp::HIT_MISSED);
}

TEST_F(JudgingTest, ThirdMissEndsTheGameAndTheDotsRestartIt) {
    setUpGame();
    app->difficultyLevel.setValue(10);
    startGame();
    judgedThrow(1, false);
    judgedThrow(2, false);
    judgedThrow(3, false);
    ASSERT_EQ(app->misses, 4);
    EXPECT_EQ(app->hitResult, testApp::HIT_MISSED);

    // Nobody in view: the game is over, with no message box and the missed
    // banner still up.
    turn(Frame());
    EXPECT_EQ(app->gameOver, 1);
    EXPECT_EQ(app->phase, testApp::PHASE_READY);
    EXPECT_EQ(app->roundCount, 1);
    EXPECT_EQ(app->targetCameraY, 155.0f);
    EXPECT_EQ(app->ballImageX, 475) << "the ball is never placed for the last throw";
    EXPECT_EQ(app->ballImageY, 673);
    EXPECT_EQ(app->judgeNow, 1);
    EXPECT_EQ(app->hitResult, testApp::HIT_MISSED);
    EXPECT_EQ(app->misses, 4);

    // A body in view gets the game-over box, which ends the judging.
    turn(bystander());
    EXPECT_EQ(app->gameOver, 1);
    EXPECT_EQ(app->judgeNow, 0);
    EXPECT_EQ(app->hitResult, testApp::HIT_NONE);
    EXPECT_EQ(app->misses, 4);
    EXPECT_EQ(app->ballTimer.currentPosition(), ofPoint(512, 710, 0));

    turn(dotsCovered());
    EXPECT_EQ(app->gameOver, 0);
    EXPECT_EQ(app->misses, 1);
    EXPECT_EQ(app->score, 0);

    // The next frame throws at once, counting rounds from 1.
    turn(bystander());
    EXPECT_EQ(app->phase, testApp::PHASE_FLYING);
    EXPECT_EQ(app->roundCount, 1);
}

} // namespace
