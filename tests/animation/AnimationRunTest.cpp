/*
 * Checks the Animation base: the progress of a run, its repeat modes, pause, and the delay that
 * starts a run later. RunProbe is the smallest subclass. Its startPending, called when a delay
 * runs out, begins a plain run and counts the call, and it re-exports the protected rate,
 * direction, reversal count and remaining wait. A parameterized table covers step sequences for
 * each repeat mode and the edge cases of run time and step length.
 */
#include "Animation.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

namespace {

// A minimal animated type: its pending start begins a run, as every real one
// does, and counts how often it was asked to.
class RunProbe : public Animation {
public:
    // initDefaults gives rate 1, direction 1, the EASE_IN_EASE_OUT curve and REPEAT_NONE, as the
    // first test checks.
    RunProbe() { initDefaults(); }

    int pendingStarts = 0;

    using Animation::direction;
    using Animation::rate;
    using Animation::reversalCount;
    using Animation::waitLeft;

protected:
    // The delay tests read pendingStarts to see whether, and how often, the base called this.
    void startPending() override {
        ++pendingStarts;
        beginRun();
    }
};

TEST(AnimationRun, NewObjectIsIdleWithDefaults) {
    RunProbe a;
    EXPECT_FALSE(a.isRunning());
    EXPECT_FALSE(a.isWaiting());
    EXPECT_FALSE(a.isBusy());
    EXPECT_TRUE(a.isDone());
    EXPECT_EQ(a.progress(), 0.0f);
    EXPECT_EQ(a.rate, 1.0f);
    EXPECT_EQ(a.direction, 1);
    // EASE_IN_EASE_OUT: 0.5 - 0.5 cos(pi / 4).
    EXPECT_NEAR(a.curveValue(0.25f), 0.1464466, 1e-7);
    // REPEAT_NONE: a run stops at its end.
    a.beginRun();
    a.advance(1);
    EXPECT_FALSE(a.isRunning());
}

// One advance call: the seconds to step, then the expected progress and running flag after it.
struct Step {
    float dt;
    float progress;
    bool running;
};

struct RunCase {
    const char* name;
    int repeatMode;
    float runSeconds;
    std::vector<Step> steps;
};

// Lets gtest print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& os, const RunCase& c) {
    return os << c.name;
}

class RunSequenceTest : public testing::TestWithParam<RunCase> {};

// Each case begins a run and checks progress and running after every step.
TEST_P(RunSequenceTest, ProgressAndRunningAfterEachStep) {
    const RunCase& c = GetParam();
    RunProbe a;
    a.setRepeatMode(c.repeatMode);
    a.setRunSeconds(c.runSeconds);
    a.beginRun();
    int n = 0;
    for (const Step& s : c.steps) {
        a.advance(s.dt);
        ++n;
        EXPECT_EQ(a.progress(), s.progress) << "after step " << n;
        EXPECT_EQ(a.isRunning(), s.running) << "after step " << n;
        // With no delay armed, done is the opposite of running, and busy equals running.
        EXPECT_EQ(a.isDone(), !s.running) << "after step " << n;
        EXPECT_EQ(a.isBusy(), s.running) << "after step " << n;
    }
}

// Each case starts at progress 0 going forward. PingPongTurnsAtBothEnds goes 0.9, then 1.4 pinned
// to 1 and turned, then 0.75, then -0.25 pinned to 0 and turned, then 0.25. RestartGoesBackToZero
// drops the overshoot, so 1.25 becomes 0 rather than 0.25. A run time of -2 gives rate -0.5, so a
// 0.1 s step reaches -0.05, is pinned to 0 and ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunSequenceTest,
    testing::Values(
        RunCase{
            "QuarterSteps",
            REPEAT_NONE,
            1,
            {{0.25f, 0.25f, true}, {0.25f, 0.5f, true}, {0.25f, 0.75f, true}, {0.25f, 1, false}}},
        RunCase{"OvershootIsPinnedToOne", REPEAT_NONE, 1, {{0.9f, 0.9f, true}, {0.5f, 1, false}}},
        RunCase{"PingPongTurnsAtBothEnds",
                REPEAT_PINGPONG,
                1,
                {{0.9f, 0.9f, true},
                 {0.5f, 1, true},
                 {0.25f, 0.75f, true},
                 {1, 0, true},
                 {0.25f, 0.25f, true}}},
        RunCase{"RestartGoesBackToZero",
                REPEAT_RESTART,
                1,
                {{0.5f, 0.5f, true}, {0.75f, 0, true}, {0.25f, 0.25f, true}, {1, 0, true}}},
        RunCase{"PingPongOnceTurnsOnceThenStopsAtZero",
                REPEAT_PINGPONG_ONCE,
                1,
                {{0.5f, 0.5f, true},
                 {0.75f, 1, true},
                 {0.5f, 0.5f, true},
                 {0.75f, 0, false},
                 {0.25f, 0, false}}},
        RunCase{"UnknownModeStops", 7, 1, {{0.5f, 0.5f, true}, {0.75f, 1, false}}},
        RunCase{"NegativeModeStops", -1, 1, {{1, 1, false}}},
        RunCase{"HalfSecondRun", REPEAT_NONE, 0.5f, {{0.25f, 0.5f, true}, {0.25f, 1, false}}},
        RunCase{"ZeroSecondsEndsOnFirstStep", REPEAT_NONE, 0, {{0.001f, 1, false}}},
        RunCase{"NegativeSecondsRunsBackToZero", REPEAT_NONE, -2, {{0.1f, 0, false}}},
        RunCase{"NegativeStepMovesBackward",
                REPEAT_NONE,
                1,
                {{0.5f, 0.5f, true}, {-0.25f, 0.25f, true}, {-0.5f, 0, false}}},
        // The end tests do not look at the direction, so standing still at
        // 0 counts as reaching that end.
        RunCase{"ZeroStepAtStartEndsAtZero", REPEAT_NONE, 1, {{0, 0, false}}},
        // A step of 0 s at an infinite rate has no defined length and is
        // not taken; the next real step ends the run.
        RunCase{"ZeroStepAtInfiniteRateIsSkipped",
                REPEAT_NONE,
                0,
                {{0, 0, true}, {0, 0, true}, {1.0f / 30, 1, false}}}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST(AnimationRun, PingPongOnceCountsItsReversal) {
    RunProbe a;
    a.setRepeatMode(REPEAT_PINGPONG_ONCE);
    a.beginRun();
    // Reaching 1 uses the single allowed reversal and turns the run backward.
    a.advance(1);
    EXPECT_EQ(a.reversalCount, 1);
    EXPECT_EQ(a.direction, -1);
    // Reaching 0 with no reversal left stops the run. Direction stays -1 until the next run.
    a.advance(1);
    EXPECT_FALSE(a.isRunning());
    EXPECT_EQ(a.progress(), 0.0f);
    EXPECT_EQ(a.direction, -1);
    // A new run starts forward with the reversal available again.
    a.beginRun();
    EXPECT_EQ(a.direction, 1);
    EXPECT_EQ(a.reversalCount, 0);
    // The new run can turn at 1 again, so it is still running.
    a.advance(1);
    EXPECT_TRUE(a.isRunning());
}

TEST(AnimationRun, NewRunTimeAppliesFromTheNextStep) {
    RunProbe a;
    a.setRunSeconds(1);
    a.beginRun();
    a.advance(0.25f);
    // The rate changes to 2 without rescaling progress: the next 0.25 s adds 0.5 to the 0.25 done,
    // giving 0.75.
    a.setRunSeconds(0.5f);
    EXPECT_EQ(a.progress(), 0.25f);
    a.advance(0.25f);
    EXPECT_EQ(a.progress(), 0.75f);
}

TEST(AnimationRun, PauseHoldsTheRunAndResumeContinues) {
    RunProbe a;
    a.beginRun();
    a.advance(0.25f);
    a.pause();
    for (int i = 0; i < 10; ++i) {
        // While paused, steps leave progress at 0.25, yet the run still counts as running and
        // busy.
        a.advance(0.25f);
    }
    EXPECT_EQ(a.progress(), 0.25f);
    EXPECT_TRUE(a.isRunning());
    EXPECT_TRUE(a.isBusy());
    a.resume();
    a.advance(0.25f);
    EXPECT_EQ(a.progress(), 0.5f);
}

TEST(AnimationRun, PauseOutsideARunIsClearedByTheNextRun) {
    RunProbe a;
    a.pause();
    // beginRun clears the earlier pause, so the first step moves progress.
    a.beginRun();
    a.advance(0.25f);
    EXPECT_EQ(a.progress(), 0.25f);
}

TEST(AnimationDelay, CountsDownThenStartsAndStepsTheRunInTheSameCall) {
    RunProbe a;
    a.beginRunAfterDelay(0.5f);
    EXPECT_TRUE(a.isWaiting());
    a.advance(0.25f);
    EXPECT_TRUE(a.isWaiting());
    EXPECT_TRUE(a.isBusy());
    // While waiting, busy is true and done is true too, since no run is going yet.
    EXPECT_TRUE(a.isDone());
    EXPECT_FALSE(a.isRunning());
    EXPECT_EQ(a.waitLeft, 0.25f);
    EXPECT_EQ(a.pendingStarts, 0);

    // The wait runs out here. startPending begins the run, and the same call steps it by the whole
    // 0.25 s, not just by the part beyond the wait.
    a.advance(0.25f);
    EXPECT_EQ(a.pendingStarts, 1);
    EXPECT_EQ(a.waitLeft, 0.0f);
    EXPECT_FALSE(a.isWaiting());
    EXPECT_TRUE(a.isRunning());
    EXPECT_EQ(a.progress(), 0.25f);

    // The wait is used up, so later steps never call startPending again.
    for (int i = 0; i < 10; ++i) {
        a.advance(0.25f);
    }
    EXPECT_EQ(a.pendingStarts, 1);
}

TEST(AnimationDelay, ZeroOrNegativeDelayArmsNothing) {
    for (float delay : {0.0f, -1.0f}) {
        RunProbe a;
        // For a delay of zero or less, the base arms no wait and starts no run itself.
        a.beginRunAfterDelay(delay);
        EXPECT_FALSE(a.isWaiting()) << delay;
        EXPECT_FALSE(a.isBusy()) << delay;
        for (int i = 0; i < 5; ++i) {
            a.advance(0.5f);
        }
        EXPECT_EQ(a.pendingStarts, 0) << delay;
        EXPECT_FALSE(a.isRunning()) << delay;
    }
}

TEST(AnimationDelay, ZeroOrNegativeDelayReplacesOneCountingDown) {
    for (float delay : {0.0f, -1.0f}) {
        RunProbe a;
        a.beginRunAfterDelay(0.5f);
        // A non-positive delay also cancels the wait already counting down, so startPending is
        // never called.
        a.beginRunAfterDelay(delay);
        EXPECT_FALSE(a.isWaiting()) << delay;
        for (int i = 0; i < 5; ++i) {
            a.advance(0.25f);
        }
        EXPECT_EQ(a.pendingStarts, 0) << delay;
    }
}

TEST(AnimationDelay, ZeroDelayDuringABackwardRunTurnsItForward) {
    RunProbe a;
    a.setRepeatMode(REPEAT_PINGPONG);
    a.beginRun();
    a.advance(1);
    a.advance(0.25f);
    ASSERT_EQ(a.direction, -1);
    // Arming even a zero delay sets the direction forward, so the run turns at 0.75, and 0.125 s
    // brings it to 0.875.
    a.beginRunAfterDelay(0);
    EXPECT_EQ(a.direction, 1);
    EXPECT_TRUE(a.isBusy());
    EXPECT_FALSE(a.isWaiting());
    a.advance(0.125f);
    EXPECT_EQ(a.progress(), 0.875f);
    EXPECT_EQ(a.pendingStarts, 0);
}

TEST(AnimationDelay, RunInProgressGoesOnForwardWhileTheDelayCountsDown) {
    RunProbe a;
    a.setRepeatMode(REPEAT_PINGPONG);
    a.beginRun();
    a.advance(1);
    a.advance(0.5f);
    ASSERT_EQ(a.progress(), 0.5f);
    // The run goes on, now forward, while the wait counts down: 0.5 + 0.25 = 0.75.
    a.beginRunAfterDelay(1);
    EXPECT_TRUE(a.isRunning());
    EXPECT_TRUE(a.isWaiting());
    a.advance(0.25f);
    EXPECT_EQ(a.progress(), 0.75f);
    EXPECT_EQ(a.pendingStarts, 0);
}

TEST(AnimationDelay, PausedWhileWaitingStillStartsAnUnpausedRun) {
    RunProbe a;
    a.pause();
    a.beginRunAfterDelay(0.25f);
    // The 0.25 s wait runs out in this step. The run it starts is not paused and takes the full
    // 0.5 s.
    a.advance(0.5f);
    EXPECT_EQ(a.pendingStarts, 1);
    EXPECT_EQ(a.progress(), 0.5f);
    a.advance(0.25f);
    EXPECT_EQ(a.progress(), 0.75f);
}

TEST(AnimationDelay, NegativeStepLengthensTheDelay) {
    RunProbe a;
    a.beginRunAfterDelay(0.5f);
    // A negative step adds to the wait: 0.5 + 0.25 = 0.75, so the next 0.5 s still leaves 0.25 to
    // wait.
    a.advance(-0.25f);
    EXPECT_EQ(a.waitLeft, 0.75f);
    a.advance(0.5f);
    EXPECT_TRUE(a.isWaiting());
    EXPECT_EQ(a.pendingStarts, 0);
}

TEST(AnimationDelay, BeginRunOrResetRunDropsTheDelay) {
    RunProbe started;
    started.beginRunAfterDelay(0.5f);
    // Starting or resetting a run sets the remaining wait to 0, so the delayed start never fires.
    started.beginRun();
    EXPECT_EQ(started.waitLeft, 0.0f);
    EXPECT_TRUE(started.isRunning());

    RunProbe reset;
    reset.beginRunAfterDelay(0.5f);
    reset.resetRun();
    EXPECT_EQ(reset.waitLeft, 0.0f);
    EXPECT_FALSE(reset.isBusy());

    for (int i = 0; i < 4; ++i) {
        started.advance(0.25f);
        reset.advance(0.25f);
    }
    EXPECT_EQ(started.pendingStarts, 0);
    EXPECT_EQ(reset.pendingStarts, 0);
}

TEST(AnimationRun, ResetRunStopsButKeepsTheSettings) {
    RunProbe a;
    a.setRunSeconds(0.5f);
    a.setRepeatMode(REPEAT_PINGPONG);
    a.setCurveKind(LINEAR);
    a.beginRun();
    // At rate 2, 0.5 s reaches 1 and turns, then 0.125 s goes back to 0.75 with direction -1.
    a.advance(0.5f);
    a.advance(0.125f);
    a.pause();
    ASSERT_EQ(a.direction, -1);
    // Clears progress, the reversal count and the pause, but keeps direction, rate, curve and
    // repeat mode.
    a.resetRun();
    EXPECT_FALSE(a.isRunning());
    EXPECT_FALSE(a.isBusy());
    EXPECT_EQ(a.progress(), 0.0f);
    EXPECT_EQ(a.reversalCount, 0);
    EXPECT_EQ(a.direction, -1);
    EXPECT_EQ(a.rate, 2.0f);
    EXPECT_EQ(a.curveValue(0.3f), 0.3f);
    // Still REPEAT_PINGPONG, and no longer paused.
    a.beginRun();
    // beginRun set the direction back to 1. Here 0.5 s at rate 2 reaches 1, where REPEAT_PINGPONG
    // turns the run and keeps it running.
    a.advance(0.5f);
    EXPECT_TRUE(a.isRunning());
    EXPECT_EQ(a.direction, -1);
}

TEST(AnimationRun, RunTimeBecomesTheRate) {
    RunProbe a;
    // The rate is 1 / run seconds with no guard: 0 gives infinity and -2 gives -0.5.
    a.setRunSeconds(4);
    EXPECT_EQ(a.rate, 0.25f);
    a.setRunSeconds(0);
    EXPECT_EQ(a.rate, std::numeric_limits<float>::infinity());
    a.setRunSeconds(-2);
    EXPECT_EQ(a.rate, -0.5f);
}

} // namespace
