/*
 * Checks AnimatedPoint, which moves an ofPoint through runs, delays and curves and can draw a
 * marker at its position. The timing tests step it in frames of 1/30 s and use countFrames to pin
 * the exact frame on which delayed runs begin and end. The drawing tests use the gktest::GlTest
 * fixture: they draw, read back pixels and the modelview matrix, and save the frame as a PNG.
 */
#include "AnimatedPoint.h"
#include "GlTestWindow.h"
#include "ofGraphics.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace {

// Re-exports the protected pendingPosition so the immediate-move test can see that nothing was
// queued.
class PointProbe : public AnimatedPoint {
public:
    using AnimatedPoint::pendingPosition;
};

// One frame at 30 frames per second; the timing tests advance by this to mimic a frame loop.
const float kFrame = 1.0f / 30;

// With the LINEAR curve, a point at progress p sits at start + p * (target - start) on every
// coordinate.
AnimatedPoint linearPoint(float runSeconds = 1) {
    AnimatedPoint p;
    p.setCurveKind(LINEAR);
    p.setRunSeconds(runSeconds);
    return p;
}

TEST(AnimatedPoint, NewPointIsIdleAtOrigin) {
    AnimatedPoint p;
    EXPECT_FALSE(p.isBusy());
    EXPECT_EQ(p.currentPosition(), ofPoint(0, 0, 0));
}

TEST(AnimatedPoint, JumpToStandsExactlyThereUnderEveryCurve) {
    for (int kind = 0; kind <= 16; ++kind) {
        AnimatedPoint p;
        p.setCurveKind(kind);
        p.moveTo(ofPoint(3, 4, 5));
        p.advance(0.3f);
        p.jumpTo(ofPoint(512, 710, 0));
        EXPECT_FALSE(p.isBusy()) << kind;
        EXPECT_EQ(p.currentPosition(), ofPoint(512, 710, 0)) << kind;
    }
}

TEST(AnimatedPoint, LinearRunBlendsEveryCoordinate) {
    AnimatedPoint p = linearPoint();
    p.jumpTo(ofPoint(10, 20, 30));
    p.moveTo(ofPoint(20, 0, 30));
    p.advance(0.25f);
    // A quarter of the way: x goes from 10 to 20 giving 12.5, y from 20 to 0 giving 15, and z
    // stays 30.
    EXPECT_EQ(p.currentPosition(), ofPoint(12.5f, 15, 30));
    EXPECT_TRUE(p.isRunning());
    p.advance(0.75f);
    EXPECT_EQ(p.currentPosition(), ofPoint(20, 0, 30));
    EXPECT_FALSE(p.isBusy());
}

TEST(AnimatedPoint, MoveToStartsFromWhereThePointIs) {
    AnimatedPoint p = linearPoint();
    p.moveTo(ofPoint(10, 0, 0));
    p.advance(0.4f);
    // The new run begins at (4, 0, 0), where the first run had got after 0.4 s. Half the way to
    // (20, 10, 0) is (12, 5, 0).
    p.moveTo(ofPoint(20, 10, 0));
    EXPECT_EQ(p.currentPosition(), ofPoint(4, 0, 0));
    p.advance(0.5f);
    EXPECT_EQ(p.currentPosition(), ofPoint(12, 5, 0));
}

TEST(AnimatedPoint, ZeroOrNegativeDelayMovesAtOnce) {
    for (float delay : {0.0f, -1.0f}) {
        PointProbe p;
        p.setCurveKind(LINEAR);
        p.moveToAfterDelay(ofPoint(100, 0, 0), delay);
        EXPECT_TRUE(p.isRunning()) << delay;
        EXPECT_FALSE(p.isWaiting()) << delay;
        EXPECT_EQ(p.pendingPosition, ofPoint(0, 0, 0)) << delay;
        p.advance(0.5f);
        EXPECT_EQ(p.currentPosition(), ofPoint(50, 0, 0)) << delay;
    }
}

// The game's one-step moves: run time 0, no delay.
TEST(AnimatedPoint, InstantMoveStaysBusyUntilTheNextRealStep) {
    AnimatedPoint p;
    p.setCurveKind(EASE_IN);
    // A run time of 0 makes the rate infinite, so any positive step finishes the run at once.
    p.setRunSeconds(0);
    p.jumpTo(ofPoint(512, 710, 0));
    p.moveToAfterDelay(ofPoint(367, 248, 0), 0);
    EXPECT_TRUE(p.isBusy());
    // A zero step at infinite rate has no defined length, so nothing moves and the point stays
    // busy.
    p.advance(0);
    EXPECT_TRUE(p.isBusy());
    p.advance(kFrame);
    EXPECT_FALSE(p.isBusy());
    EXPECT_EQ(p.currentPosition(), ofPoint(367, 248, 0));
}

// Runs frames of 1/30 s until the point is idle; returns the frame on which
// the run began (first frame counted as 1) and the frame on which it ended.
struct FrameCounts {
    int runBegan = 0;
    int runEnded = 0;
};

// runBegan is set only when a step turns running on, so it stays 0 for a run already going before
// the first frame. runEnded is overwritten on each frame that ends not running, so it ends as the
// last frame taken. The 1000-frame cap stops a point that never goes idle from looping forever.
FrameCounts countFrames(AnimatedPoint& p) {
    FrameCounts counts;
    for (int frame = 1; frame <= 1000 && p.isBusy(); ++frame) {
        const bool wasRunning = p.isRunning();
        p.advance(kFrame);
        if (!wasRunning && p.isRunning()) {
            counts.runBegan = frame;
        }
        if (!p.isRunning()) {
            counts.runEnded = frame;
        }
    }
    return counts;
}

TEST(AnimatedPoint, TwoSecondDelayWaitsSixtyFramesThenRunsOnTheSixtyFirst) {
    AnimatedPoint p = linearPoint(1);
    p.jumpTo(ofPoint(100, 100, 0));
    p.moveToAfterDelay(ofPoint(400, 100, 0), 2);
    // Sixty frames of 1/30 s add up to the 2 s delay, yet the point is still waiting after each of
    // them. The delay runs out on frame 61.
    for (int frame = 1; frame <= 60; ++frame) {
        p.advance(kFrame);
        ASSERT_TRUE(p.isWaiting()) << frame;
        ASSERT_FALSE(p.isRunning()) << frame;
        ASSERT_EQ(p.currentPosition(), ofPoint(100, 100, 0)) << frame;
    }
    p.advance(kFrame);
    EXPECT_FALSE(p.isWaiting());
    EXPECT_TRUE(p.isRunning());
    // The run's first step has been taken in the same frame.
    EXPECT_EQ(p.progress(), kFrame);
    // At rate 1, progress 1/30 moves x by 300 / 30 = 10 from 100.
    EXPECT_FLOAT_EQ(p.currentPosition().x, 110);
}

TEST(AnimatedPoint, HalfSecondRunsEndOnTheirFifteenthFrame) {
    AnimatedPoint now = linearPoint(0.5f);
    now.moveTo(ofPoint(10, 0, 0));
    // Rate 2 adds 1/15 per frame, so progress reaches 1 on frame 15.
    EXPECT_EQ(countFrames(now).runEnded, 15);

    AnimatedPoint delayed = linearPoint(0.5f);
    delayed.moveToAfterDelay(ofPoint(10, 0, 0), 1);
    const FrameCounts counts = countFrames(delayed);
    // The 1 s delay runs out on frame 30, whose step also counts as the run's first. Fourteen more
    // frames bring the fifteenth step on frame 44.
    EXPECT_EQ(counts.runBegan, 30);
    EXPECT_EQ(counts.runEnded, 44);
    EXPECT_EQ(delayed.currentPosition(), ofPoint(10, 0, 0));
}

TEST(AnimatedPoint, DelayedMoveTurnsFromWhereTheRunHasGot) {
    AnimatedPoint p = linearPoint(1);
    p.moveTo(ofPoint(100, 0, 0));
    p.moveToAfterDelay(ofPoint(100, 100, 0), 0.5f);
    p.advance(0.25f);
    EXPECT_EQ(p.currentPosition(), ofPoint(25, 0, 0));
    p.advance(0.25f);
    // The delay ran out before this step moved the old run, so the new run
    // began at (25, 0) and took a step of 0.25 toward (100, 100).
    EXPECT_EQ(p.currentPosition(), ofPoint(43.75f, 25, 0));
    EXPECT_EQ(p.progress(), 0.25f);
}

TEST(AnimatedPoint, MoveToIfIdleIgnoredWhileRunning) {
    AnimatedPoint p = linearPoint(1);
    p.moveTo(ofPoint(100, 0, 0));
    p.advance(0.5f);
    p.moveToIfIdle(ofPoint(0, 100, 0));
    // The ignored call leaves the run's progress untouched.
    EXPECT_EQ(p.progress(), 0.5f);
    p.advance(0.5f);
    EXPECT_EQ(p.currentPosition(), ofPoint(100, 0, 0));
}

TEST(AnimatedPoint, MoveToIfIdleWhileWaitingMovesNowAndDropsTheDelay) {
    AnimatedPoint p = linearPoint(1);
    p.moveToAfterDelay(ofPoint(100, 0, 0), 0.5f);
    // The run starts from the origin, where the point stood while waiting, so 0.75 s puts it at
    // (0, 75, 0).
    p.moveToIfIdle(ofPoint(0, 100, 0));
    EXPECT_TRUE(p.isRunning());
    EXPECT_FALSE(p.isWaiting());
    p.advance(0.75f);
    EXPECT_EQ(p.currentPosition(), ofPoint(0, 75, 0));
    p.advance(0.25f);
    EXPECT_EQ(p.currentPosition(), ofPoint(0, 100, 0));
    EXPECT_FALSE(p.isBusy());
}

TEST(AnimatedPoint, SetCoordinateStopsWhereThePointIs) {
    AnimatedPoint idle;
    idle.jumpTo(ofPoint(1, 2, 3));
    idle.setX(5);
    EXPECT_EQ(idle.currentPosition(), ofPoint(5, 2, 3));
    idle.setY(6);
    idle.setZ(7);
    EXPECT_EQ(idle.currentPosition(), ofPoint(5, 6, 7));
    EXPECT_FALSE(idle.isBusy());

    AnimatedPoint moving = linearPoint(1);
    moving.moveTo(ofPoint(100, 100, 100));
    moving.advance(0.5f);
    // Setting a coordinate stops the run where the point stands, (50, 50, 50), and replaces only
    // y. Later steps no longer move it.
    moving.setY(-1);
    EXPECT_FALSE(moving.isBusy());
    EXPECT_EQ(moving.currentPosition(), ofPoint(50, -1, 50));
    moving.advance(0.5f);
    EXPECT_EQ(moving.currentPosition(), ofPoint(50, -1, 50));
}

TEST(AnimatedPoint, ResetToStartReturnsToTheStartOfTheLastRun) {
    AnimatedPoint during = linearPoint(1);
    during.jumpTo(ofPoint(1, 1, 0));
    during.moveTo(ofPoint(9, 9, 0));
    during.advance(0.5f);
    during.resetToStart();
    EXPECT_FALSE(during.isBusy());
    EXPECT_EQ(during.currentPosition(), ofPoint(1, 1, 0));

    AnimatedPoint after = linearPoint(1);
    after.jumpTo(ofPoint(1, 1, 0));
    after.moveTo(ofPoint(9, 9, 0));
    after.advance(1);
    // After a finished run, the point also returns to (1, 1, 0), and further steps leave it there.
    after.resetToStart();
    EXPECT_EQ(after.currentPosition(), ofPoint(1, 1, 0));
    after.advance(1);
    EXPECT_EQ(after.currentPosition(), ofPoint(1, 1, 0));
}

TEST(AnimatedPoint, BouncyRunOvershootsBothEndsAndStopsShort) {
    AnimatedPoint p;
    p.setCurveKind(BOUNCY);
    p.jumpTo(ofPoint(0, 0, 0));
    p.moveTo(ofPoint(100, 0, 0));
    // With the default one-second run, progress equals the seconds stepped, so this lands on
    // BOUNCY's dip. There the curve gives -0.01, so x is -1.
    p.advance(0.0686513f);
    EXPECT_NEAR(p.currentPosition().x, -1, 1e-4);
    // This step brings progress to the peak, 1.01 of the way, so x is 101.
    p.advance(0.9313487f - 0.0686513f);
    EXPECT_NEAR(p.currentPosition().x, 101, 1e-4);
    // Progress is pinned to 1, where BOUNCY gives about 0.9941453, so x stops near 99.41 instead
    // of 100.
    p.advance(1);
    EXPECT_FALSE(p.isBusy());
    EXPECT_NEAR(p.currentPosition().x, 99.41453f, 1e-4);
}

// Reads the current GL modelview matrix so a test can check that drawing leaves it as it was.
std::array<float, 16> modelview() {
    std::array<float, 16> m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
}

using AnimatedPointDrawing = gktest::GlTest;

TEST_F(AnimatedPointDrawing, MarkerIsATenPixelSquareCentredOnThePoint) {
    AnimatedPoint p;
    p.jumpTo(ofPoint(100, 200, 0));
    ofSetColor(255, 0, 0);
    const std::array<float, 16> before = modelview();
    p.drawMarker();
    EXPECT_EQ(modelview(), before);
    gktest::saveFramePng("animated_point_marker.png");

    // The square covers from 5 below to 4 above the point on each axis, that is 95..104 and
    // 195..204. The pixels just outside must not be red.
    for (int x : {95, 100, 104}) {
        for (int y : {195, 200, 204}) {
            EXPECT_EQ(gktest::readPixel(x, y), ofColor(255, 0, 0, 255)) << x << "," << y;
        }
    }
    for (int x : {94, 105}) {
        EXPECT_EQ(gktest::readPixel(x, 200).r, 0) << x;
    }
    for (int y : {194, 205}) {
        EXPECT_EQ(gktest::readPixel(100, y).r, 0) << y;
    }
}

TEST_F(AnimatedPointDrawing, MarkerFollowsTheRunAndTheDrawingStyle) {
    AnimatedPoint p;
    p.setCurveKind(LINEAR);
    p.jumpTo(ofPoint(100, 100, 0));
    p.moveTo(ofPoint(300, 100, 0));
    p.advance(0.5f);
    ofSetColor(0, 255, 0);
    // Center mode moves the square a further 5 pixels up and left. Corner mode is set back right
    // after so later drawing is unaffected.
    ofSetRectMode(OF_RECTMODE_CENTER);
    p.drawMarker();
    ofSetRectMode(OF_RECTMODE_CORNER);
    // Centred mode puts the square at -10..0 around (200, 100).
    EXPECT_EQ(gktest::readPixel(190, 90).g, 255);
    EXPECT_EQ(gktest::readPixel(199, 99).g, 255);
    EXPECT_EQ(gktest::readPixel(201, 101).g, 0);
    EXPECT_EQ(gktest::readPixel(189, 95).g, 0);
    // Drawing the marker leaves the current colour as the caller set it.
    EXPECT_EQ(ofGetColor(), ofColor(0, 255, 0, 255));
}

} // namespace
