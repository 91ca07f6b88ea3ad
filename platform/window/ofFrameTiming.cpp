/*
 * Works out the limiter's sleep from its budget, and folds each loop turn into the meter's moving
 * average.
 */
#include "ofFrameTiming.h"

void ofFrameLimiter::setFrameRate(int framesPerSecond) {
    enabled = framesPerSecond > 0;
    budgetMillis = enabled ? 1000 / framesPerSecond : 0;
}

int ofFrameLimiter::sleepMillis(int64_t elapsedMillis, bool frameDrawn) const {
    if (!enabled || !frameDrawn || elapsedMillis > budgetMillis) {
        return 0;
    }
    // With a budget of 33 ms and 20 ms elapsed, the step sleeps 13 ms.
    return budgetMillis - static_cast<int>(elapsedMillis);
}

void ofFrameRateMeter::addFrameSeconds(double seconds) {
    if (seconds <= 0.00001) {
        return;
    }
    frameRate = 0.9f * frameRate + 0.1f * static_cast<float>(1.0 / seconds);
}
