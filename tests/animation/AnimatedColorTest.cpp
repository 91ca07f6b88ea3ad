/*
 * Tests how AnimatedColor advances runs between colours, truncates channel values and wraps them
 * rather than clamping, and handles alpha-only changes, blinking, delayed moves and resets.
 * ColorProbe re-exports the endpoint and pending colours so tests can compare them directly. Most
 * tests pick the linear curve so expected channels can be worked out by hand. The drawing test
 * needs an OpenGL context and reads a pixel back.
 */
#include "AnimatedColor.h"
#include "GlTestWindow.h"
#include "ofGraphics.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

// Brings fromColor, pendingColor and toColor into public reach for the checks below.
class ColorProbe : public AnimatedColor {
public:
    using AnimatedColor::fromColor;
    using AnimatedColor::pendingColor;
    using AnimatedColor::toColor;
};

// One frame at 30 frames per second.
const float kFrame = 1.0f / 30;
const ofColor kBlack(0, 0, 0, 255);
const ofColor kWhite(255, 255, 255, 255);
const ofColor kRed(255, 0, 0, 255);

TEST(AnimatedColor, NewColourIsIdleOpaqueBlack) {
    AnimatedColor c;
    EXPECT_FALSE(c.isBusy());
    EXPECT_EQ(c.currentColor(), kBlack);
}

TEST(AnimatedColor, LinearHalfWayTruncates) {
    AnimatedColor c;
    c.setCurveKind(LINEAR);
    c.jumpTo(kBlack);
    c.moveTo(kWhite);
    c.advance(0.5f);
    // Half of 255 is 127.5, truncated to 127.
    EXPECT_EQ(c.currentColor(), ofColor(127, 127, 127, 255));
    c.advance(0.5f);
    EXPECT_EQ(c.currentColor(), kWhite);
    EXPECT_FALSE(c.isBusy());
}

TEST(AnimatedColor, BouncyOvershootWrapsAroundInsteadOfClamping) {
    AnimatedColor c;
    c.setCurveKind(BOUNCY);
    c.jumpTo(kBlack);
    c.moveTo(kWhite);
    // A channel value becomes a byte by wrapping, so -2 becomes 254 and 257 becomes 1.
    c.advance(0.0686513f);
    // About -2.55, truncated to -2.
    EXPECT_EQ(c.currentColor(), ofColor(254, 254, 254, 255));
    c.advance(0.9313487f - 0.0686513f);
    // About 257.55, truncated to 257.
    EXPECT_EQ(c.currentColor(), ofColor(1, 1, 1, 255));
}

TEST(AnimatedColor, ChannelsDescendToo) {
    AnimatedColor c;
    c.setCurveKind(LINEAR);
    c.jumpTo(ofColor(200, 10, 0, 255));
    // Red falls, green rises by one, blue rises and alpha falls, covering both directions.
    c.moveTo(ofColor(100, 11, 255, 0));
    c.advance(0.5f);
    // 150, 10.5, 127.5 and 127.5, each truncated.
    EXPECT_EQ(c.currentColor(), ofColor(150, 10, 127, 127));
}

// One setAlpha input and the byte the test expects it to become.
struct AlphaCase {
    float alpha;
    int expected;
};

// Prints only the alpha, so a failing case is named by its input.
std::ostream& operator<<(std::ostream& os, const AlphaCase& c) {
    return os << c.alpha;
}

class AlphaByteTest : public testing::TestWithParam<AlphaCase> {};

// The whole part's low 8 bits, as a two's complement integer holds them.
TEST_P(AlphaByteTest, SetAlphaStopsWithTheConvertedAlpha) {
    ColorProbe c;
    c.setCurveKind(LINEAR);
    c.jumpTo(ofColor(10, 20, 30, 40));
    c.moveTo(ofColor(110, 120, 130, 140));
    // Halfway, the colour channels are 60, 70 and 80; setAlpha must keep them and stop the run
    // with both endpoints equal to the result.
    c.advance(0.5f);
    c.setAlpha(GetParam().alpha);
    const ofColor expected(60, 70, 80, static_cast<uint8_t>(GetParam().expected));
    EXPECT_EQ(c.currentColor(), expected);
    EXPECT_EQ(c.fromColor, expected);
    EXPECT_EQ(c.toColor, expected);
    EXPECT_FALSE(c.isBusy());
}

// Truncation is toward zero (-0.9 gives 0), then the value wraps: -1 gives 255, 70000 leaves 112
// after 273 times 256, and 1e9 is a multiple of 256. Infinity and NaN are expected to give 0.
INSTANTIATE_TEST_SUITE_P(Cases, AlphaByteTest,
                         testing::Values(AlphaCase{0, 0}, AlphaCase{255, 255},
                                         AlphaCase{127.9f, 127}, AlphaCase{0.9f, 0},
                                         AlphaCase{-0.9f, 0}, AlphaCase{256, 0}, AlphaCase{-1, 255},
                                         AlphaCase{-255.5f, 1}, AlphaCase{511.5f, 255},
                                         // Beyond the 16-bit range the same rule holds.
                                         AlphaCase{70000.7f, 112}, AlphaCase{-70000, 144},
                                         AlphaCase{1e9f, 0},
                                         AlphaCase{std::numeric_limits<float>::infinity(), 0},
                                         AlphaCase{std::numeric_limits<float>::quiet_NaN(), 0}));

TEST(AnimatedColor, FadeAlphaChangesOnlyTheAlpha) {
    ColorProbe c;
    c.setCurveKind(LINEAR);
    c.jumpTo(kRed);
    c.fadeAlphaTo(127.9f);
    EXPECT_TRUE(c.isRunning());
    // 127.9 is truncated to 127 for the target.
    EXPECT_EQ(c.toColor, ofColor(255, 0, 0, 127));
    c.advance(0.5f);
    // Halfway from 255 to 127 is 191.
    EXPECT_EQ(c.currentColor(), ofColor(255, 0, 0, 191));
    c.advance(0.5f);
    EXPECT_EQ(c.currentColor(), ofColor(255, 0, 0, 127));
}

TEST(AnimatedColor, FadeToClearAndBackToOpaque) {
    ColorProbe c;
    c.jumpTo(kRed);
    c.fadeToClear();
    EXPECT_TRUE(c.isRunning());
    EXPECT_EQ(c.toColor, ofColor(255, 0, 0, 0));
    // Over thirty frames on the default curve only the alpha may change, and by the end it must be
    // clear.
    for (int i = 0; i < 30; ++i) {
        c.advance(kFrame);
        const ofColor now = c.currentColor();
        ASSERT_EQ(now.r, 255);
        ASSERT_EQ(now.g, 0);
        ASSERT_EQ(now.b, 0);
    }
    EXPECT_EQ(c.currentColor(), ofColor(255, 0, 0, 0));
    // Fading back targets full alpha, which restores the original red.
    c.fadeToOpaque();
    EXPECT_EQ(c.toColor, kRed);
}

TEST(AnimatedColor, BlinkSwingsTheAlphaWithoutEnd) {
    AnimatedColor c;
    c.jumpTo(kRed);
    // The blink starts at the transparent end and never stops; each swing takes half a second.
    c.beginBlink(0.5f);
    EXPECT_EQ(c.currentColor(), ofColor(255, 0, 0, 0));
    EXPECT_TRUE(c.isRunning());

    // Each swing ends pinned at an end, so it takes 15 frames or, when the
    // summed steps fall just short of the end, 16.
    int lastEndFrame = 0;
    int lastEndAlpha = 0;
    int swings = 0;
    for (int frame = 1; frame <= 150; ++frame) {
        c.advance(kFrame);
        const ofColor now = c.currentColor();
        ASSERT_EQ(now.r, 255);
        ASSERT_EQ(now.g, 0);
        ASSERT_EQ(now.b, 0);
        ASSERT_TRUE(c.isRunning()) << frame;
        // A progress of exactly 0 or 1 marks the end of a swing, and the alpha at successive ends
        // must alternate.
        const bool atEnd = c.progress() == 0 || c.progress() == 1;
        if (atEnd) {
            EXPECT_EQ(now.a, c.progress() == 1 ? 255 : 0) << frame;
            EXPECT_NE(now.a, lastEndAlpha) << frame;
            EXPECT_GE(frame - lastEndFrame, 15) << frame;
            EXPECT_LE(frame - lastEndFrame, 16) << frame;
            lastEndFrame = frame;
            lastEndAlpha = now.a;
            ++swings;
        }
    }
    // 150 frames hold at least nine swings of 15 or 16 frames.
    EXPECT_GE(swings, 9);
    // The blink also set the easing: halfway through a swing the alpha is
    // at its midpoint, a quarter of the way in it lags behind linear.
    AnimatedColor probe;
    probe.jumpTo(kRed);
    probe.beginBlink(1);
    probe.advance(0.25f);
    // 37 lies below the 63 that linear easing would give a quarter of the way in.
    EXPECT_EQ(probe.currentColor().a, 37);
}

TEST(AnimatedColor, OneSecondDelayWaitsTwentyNineFramesThenRunsOnTheThirtieth) {
    AnimatedColor c;
    c.setCurveKind(LINEAR);
    c.jumpTo(kBlack);
    c.moveToAfterDelay(kWhite, 1);
    for (int frame = 1; frame <= 29; ++frame) {
        c.advance(kFrame);
        ASSERT_TRUE(c.isWaiting()) << frame;
        ASSERT_FALSE(c.isRunning()) << frame;
    }
    c.advance(kFrame);
    EXPECT_FALSE(c.isWaiting());
    EXPECT_TRUE(c.isRunning());
    // 255 times about one thirtieth is 8.5, truncated to 8.
    EXPECT_EQ(c.currentColor(), ofColor(8, 8, 8, 255));
}

// The delayed target must be the one stored when the delay was armed, not the
// target of the run that goes on meanwhile.
TEST(AnimatedColor, DelayedMoveTurnsFromWhereTheRunHasGot) {
    AnimatedColor c;
    c.setCurveKind(LINEAR);
    c.jumpTo(kBlack);
    c.moveTo(kWhite);
    c.moveToAfterDelay(kRed, 0.5f);
    c.advance(0.25f);
    // A quarter of the way to white is 63.75, truncated to 63.
    EXPECT_EQ(c.currentColor(), ofColor(63, 63, 63, 255));
    c.advance(0.25f);
    // From (63, 63, 63) a quarter of the way to red: 111, 47.25, 47.25.
    EXPECT_EQ(c.currentColor(), ofColor(111, 47, 47, 255));
    c.advance(0.75f);
    // The remaining 0.75 s is enough to finish the delayed run exactly at red.
    EXPECT_EQ(c.currentColor(), kRed);
}

TEST(AnimatedColor, ZeroOrNegativeDelayMovesAtOnce) {
    for (float delay : {0.0f, -1.0f}) {
        ColorProbe c;
        c.setCurveKind(LINEAR);
        c.moveToAfterDelay(kRed, delay);
        EXPECT_TRUE(c.isRunning()) << delay;
        EXPECT_FALSE(c.isWaiting()) << delay;
        // The move is immediate, so the pending colour keeps its initial white.
        EXPECT_EQ(c.pendingColor, kWhite) << delay;
        c.advance(1);
        EXPECT_EQ(c.currentColor(), kRed) << delay;
    }
}

TEST(AnimatedColor, MoveToIfIdle) {
    AnimatedColor running;
    running.setCurveKind(LINEAR);
    running.moveTo(kRed);
    running.advance(0.5f);
    // Ignored because a run is under way, so the run still ends at red.
    running.moveToIfIdle(kWhite);
    running.advance(0.5f);
    EXPECT_EQ(running.currentColor(), kRed);

    AnimatedColor waiting;
    waiting.setCurveKind(LINEAR);
    waiting.moveToAfterDelay(kWhite, 0.5f);
    // A waiting delay counts as idle here: the wait is dropped, red is taken at once, and the
    // delayed white never arrives.
    waiting.moveToIfIdle(kRed);
    EXPECT_FALSE(waiting.isWaiting());
    waiting.advance(1);
    EXPECT_EQ(waiting.currentColor(), kRed);
    waiting.advance(1);
    EXPECT_FALSE(waiting.isBusy());
    EXPECT_EQ(waiting.currentColor(), kRed);
}

TEST(AnimatedColor, ResetRunMidRunGoesBackToTheStartColour) {
    AnimatedColor c;
    c.jumpTo(kRed);
    c.moveTo(kWhite);
    c.advance(0.5f);
    // Half a second into red-to-white, the reset lands back at red and stops.
    c.resetRun();
    EXPECT_FALSE(c.isBusy());
    EXPECT_EQ(c.currentColor(), kRed);
}

using AnimatedColorDrawing = gktest::GlTest;

TEST_F(AnimatedColorDrawing, ApplyColorSetsThePlatformColour) {
    AnimatedColor c;
    c.applyColor();
    EXPECT_EQ(ofGetColor(), kBlack);

    c.setCurveKind(LINEAR);
    c.moveTo(ofColor(255, 255, 255, 0));
    c.advance(0.5f);
    c.applyColor();
    // Halfway to transparent white, every channel is 127, alpha included.
    EXPECT_EQ(ofGetColor(), ofColor(127, 127, 127, 127));
    ofRect(10, 10, 4, 4);
    // The square drawn at (10, 10) covers pixel (11, 11), whose red shows the applied 127.
    EXPECT_EQ(gktest::readPixel(11, 11).r, 127);
}

} // namespace
