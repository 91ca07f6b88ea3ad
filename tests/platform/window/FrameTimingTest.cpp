#include "ofFrameTiming.h"

#include <gtest/gtest.h>

namespace {

struct LimiterCase {
    int frameRate;
    int64_t elapsedMillis;
    bool frameDrawn;
    int expectedSleep;
};

TEST(FrameLimiterTest, SleepsForTheRestOfTheWholeMillisecondBudget) {
    const LimiterCase cases[] = {
        {30, 10, true, 23}, // 1000 / 30 truncates to a 33 ms budget
        {30, 0, true, 33},  // an instant step sleeps the whole budget
        {30, 33, true, 0},  // exactly on budget: no time left
        {30, 34, true, 0},  // overran: no sleep, and no debt carried over
        {30, 500, true, 0}, //
        {30, 10, false, 0}, // nothing is held back before the first frame
        {60, 10, true, 6},  // 1000 / 60 truncates to 16
        {1000, 0, true, 1}, // the shortest budget
        {2000, 0, true, 0}, // a rate above 1000 leaves no whole millisecond
        {0, 10, true, 0},   // a rate of 0 turns the limiter off
        {-5, 10, true, 0},  //
    };
    for (const LimiterCase& c : cases) {
        ofFrameLimiter limiter;
        limiter.setFrameRate(c.frameRate);
        EXPECT_EQ(limiter.sleepMillis(c.elapsedMillis, c.frameDrawn), c.expectedSleep)
            << "rate " << c.frameRate << ", elapsed " << c.elapsedMillis << " ms, drawn "
            << c.frameDrawn;
    }
}

TEST(FrameLimiterTest, IsOffUntilAFrameRateIsSet) {
    ofFrameLimiter limiter;
    EXPECT_FALSE(limiter.isEnabled());
    EXPECT_EQ(limiter.sleepMillis(0, true), 0);

    limiter.setFrameRate(30);
    EXPECT_TRUE(limiter.isEnabled());
    EXPECT_EQ(limiter.getBudgetMillis(), 33);

    limiter.setFrameRate(0);
    EXPECT_FALSE(limiter.isEnabled());
    EXPECT_EQ(limiter.sleepMillis(0, true), 0);
}

TEST(FrameRateMeterTest, EachMeasureCountsOneTenth) {
    ofFrameRateMeter meter;
    EXPECT_FLOAT_EQ(meter.getFrameRate(), 0.0f);
    meter.addFrameSeconds(0.1); // 10 per second
    EXPECT_FLOAT_EQ(meter.getFrameRate(), 1.0f);
    meter.addFrameSeconds(0.05); // 20 per second
    EXPECT_FLOAT_EQ(meter.getFrameRate(), 0.9f * 1.0f + 2.0f);
    // A turn too short to measure would otherwise blow the figure up.
    meter.addFrameSeconds(0.0);
    EXPECT_FLOAT_EQ(meter.getFrameRate(), 2.9f);
}

TEST(FrameRateMeterTest, SettlesOnASteadyRate) {
    ofFrameRateMeter meter;
    for (int i = 0; i < 200; ++i) {
        meter.addFrameSeconds(1.0 / 30.0);
    }
    EXPECT_NEAR(meter.getFrameRate(), 30.0f, 0.01f);
}

} // namespace
