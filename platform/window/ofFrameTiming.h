#pragma once

#include <cstdint>

// The main loop's frame limiter. It is off until a frame rate is set; then
// each frame has a budget of 1000 / rate milliseconds, truncated to whole
// milliseconds (33 ms at 30 frames per second).
class ofFrameLimiter {
public:
    // A rate of zero or less turns the limiter off again.
    void setFrameRate(int framesPerSecond);
    bool isEnabled() const { return enabled; }
    int getBudgetMillis() const { return budgetMillis; }

    // How long an idle step sleeps, in whole milliseconds, when
    // `elapsedMillis` whole milliseconds have passed since the previous step's
    // limiter: the rest of the budget (zero when the step took exactly the
    // budget, or longer). Nothing is held back before the first frame is drawn.
    int sleepMillis(int64_t elapsedMillis, bool frameDrawn) const;

private:
    bool enabled = false;
    int budgetMillis = 0;
};

// The smoothed frame rate: each new measure counts one tenth.
class ofFrameRateMeter {
public:
    // Takes the time of one loop turn; a turn too short to measure is skipped.
    void addFrameSeconds(double seconds);
    float getFrameRate() const { return frameRate; }

private:
    float frameRate = 0;
};
