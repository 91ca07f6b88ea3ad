/*
 * Checks AnimatedFloat, a float that runs from a start value toward a target as advance is called
 * with elapsed seconds. Each test sets up a move with jumpTo, moveTo, moveFromTo or a delayed
 * move, steps it, then reads currentValue and the busy, running and waiting flags. No test here
 * sets a run time, and the numbers show a run takes one second: a 0.25 s step moves a linear run a
 * quarter of the way.
 */
#include "AnimatedFloat.h"

#include <gtest/gtest.h>

namespace {

// Re-exports the protected pendingValue so a test can see whether a move queued anything for
// later.
class FloatProbe : public AnimatedFloat {
public:
    using AnimatedFloat::pendingValue;
};

// With the LINEAR curve, each expected value is start + progress * (target - start). For example,
// a quarter of the way from 10 to 20 is 12.5.
AnimatedFloat linearFloat() {
    AnimatedFloat f;
    f.setCurveKind(LINEAR);
    return f;
}

TEST(AnimatedFloat, NewValueIsIdleAtZero) {
    AnimatedFloat f;
    EXPECT_FALSE(f.isBusy());
    EXPECT_EQ(f.currentValue(), 0.0f);
}

TEST(AnimatedFloat, JumpToStandsExactlyThereUnderEveryCurve) {
    // Kinds 0 to 15 are the named curves and 16 is an unknown one, so every curve and the fallback
    // are covered.
    for (int kind = 0; kind <= 16; ++kind) {
        AnimatedFloat f;
        f.setCurveKind(kind);
        f.moveTo(7);
        f.advance(0.3f);
        f.jumpTo(3);
        EXPECT_FALSE(f.isBusy()) << kind;
        EXPECT_EQ(f.currentValue(), 3.0f) << kind;
    }
}

TEST(AnimatedFloat, MoveFromToRunsFromTheGivenStart) {
    AnimatedFloat f = linearFloat();
    f.jumpTo(-50);
    f.moveFromTo(10, 20);
    f.advance(0.25f);
    EXPECT_EQ(f.currentValue(), 12.5f);
    EXPECT_TRUE(f.isRunning());
    // Three more quarter steps bring progress to exactly 1, which ends the run on the target.
    for (int i = 0; i < 3; ++i) {
        f.advance(0.25f);
    }
    EXPECT_EQ(f.currentValue(), 20.0f);
    EXPECT_FALSE(f.isRunning());
}

TEST(AnimatedFloat, MoveToMidRunStartsFromTheValueReached) {
    AnimatedFloat f = linearFloat();
    f.moveTo(10);
    f.advance(0.4f);
    ASSERT_EQ(f.currentValue(), 4.0f);
    // The new run starts from 4, so the value does not jump. Half a second covers half of 4..20,
    // giving 12.
    f.moveTo(20);
    EXPECT_EQ(f.currentValue(), 4.0f);
    f.advance(0.5f);
    EXPECT_EQ(f.currentValue(), 12.0f);
}

TEST(AnimatedFloat, ZeroOrNegativeDelayMovesAtOnce) {
    for (float delay : {0.0f, -0.5f}) {
        FloatProbe f;
        f.setCurveKind(LINEAR);
        // A delay of zero or less starts the run at once and leaves pendingValue at its initial 0,
        // so nothing fires later.
        f.moveToAfterDelay(8, delay);
        EXPECT_TRUE(f.isRunning()) << delay;
        EXPECT_FALSE(f.isWaiting()) << delay;
        EXPECT_EQ(f.pendingValue, 0.0f) << delay;
        f.advance(0.5f);
        EXPECT_EQ(f.currentValue(), 4.0f) << delay;
    }
}

TEST(AnimatedFloat, DelayedMoveStartsWhenTheDelayRunsOut) {
    AnimatedFloat f = linearFloat();
    f.jumpTo(2);
    f.moveToAfterDelay(10, 0.5f);
    f.advance(0.25f);
    EXPECT_TRUE(f.isWaiting());
    EXPECT_EQ(f.currentValue(), 2.0f);
    // The delay runs out in this step, and the run takes the whole 0.25 s step: 2 + 0.25 * (10 -
    // 2) = 4.
    f.advance(0.25f);
    EXPECT_TRUE(f.isRunning());
    EXPECT_EQ(f.currentValue(), 4.0f);
}

// The delayed target must be the one stored when the delay was armed, not the
// target of the run that goes on meanwhile.
TEST(AnimatedFloat, DelayedMoveTurnsFromWhereTheRunHasGot) {
    AnimatedFloat f = linearFloat();
    f.moveTo(100);
    f.moveToAfterDelay(-100, 0.5f);
    f.advance(0.25f);
    EXPECT_EQ(f.currentValue(), 25.0f);
    // The delay runs out before the old run steps, so the new run starts at 25 and moves a quarter
    // toward -100: 25 - 0.25 * 125 = -6.25.
    f.advance(0.25f);
    EXPECT_EQ(f.currentValue(), -6.25f);
    f.advance(0.75f);
    EXPECT_EQ(f.currentValue(), -100.0f);
}

TEST(AnimatedFloat, MoveToIfIdle) {
    AnimatedFloat running = linearFloat();
    running.moveTo(10);
    running.advance(0.5f);
    running.moveToIfIdle(-10);
    running.advance(0.5f);
    EXPECT_EQ(running.currentValue(), 10.0f);

    AnimatedFloat waiting = linearFloat();
    waiting.moveToAfterDelay(10, 0.5f);
    // A waiting value counts as idle here: the delayed move is dropped and a run from 0 to -10
    // starts now.
    waiting.moveToIfIdle(-10);
    EXPECT_FALSE(waiting.isWaiting());
    waiting.advance(0.75f);
    EXPECT_EQ(waiting.currentValue(), -7.5f);
    waiting.advance(0.25f);
    EXPECT_EQ(waiting.currentValue(), -10.0f);
    EXPECT_FALSE(waiting.isBusy());
}

TEST(AnimatedFloat, ResetToStartAfterAFinishedRun) {
    AnimatedFloat f = linearFloat();
    f.jumpTo(2);
    f.moveTo(8);
    f.advance(1);
    ASSERT_EQ(f.currentValue(), 8.0f);
    // Goes back to the start of the last run, 2, not to the initial 0.
    f.resetToStart();
    EXPECT_FALSE(f.isBusy());
    EXPECT_EQ(f.currentValue(), 2.0f);
}

TEST(AnimatedFloat, RunBetweenEqualValuesStaysPutForItsWholeTime) {
    // BOUNCY and SINH do not give exactly 0 and 1 at their ends, yet the value must stay exactly 5
    // for the whole second.
    for (int kind : {LINEAR, BOUNCY, SINH}) {
        AnimatedFloat f;
        f.setCurveKind(kind);
        f.moveFromTo(5, 5);
        for (int i = 0; i < 3; ++i) {
            f.advance(0.25f);
            EXPECT_TRUE(f.isRunning()) << kind;
            EXPECT_EQ(f.currentValue(), 5.0f) << kind;
        }
        f.advance(0.25f);
        EXPECT_FALSE(f.isRunning()) << kind;
        EXPECT_EQ(f.currentValue(), 5.0f) << kind;
    }
}

} // namespace
