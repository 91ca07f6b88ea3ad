#include "Animation.h"

#include <cmath>

void Animation::initDefaults() {
    running = false;
    paused = false;
    reversalCount = 0;
    rate = 1;
    runProgress = 0;
    waitLeft = 0;
    repeatMode = REPEAT_NONE;
    curveKind = EASE_IN_EASE_OUT;
    direction = 1;
}

void Animation::advance(float dt) {
    if (waitLeft > 0) {
        waitLeft -= dt;
        if (waitLeft <= 0) {
            // The run begun here is stepped below by the same dt.
            startPending();
        }
    }

    if (!running || paused) {
        return;
    }
    const float step = static_cast<float>(direction) * rate * dt;
    if (std::isnan(step)) {
        // An infinite rate (run time 0) times a step of 0 seconds has no
        // value. Such a step is skipped, so an instant move stays armed and
        // still ends on the next step that lets time pass.
        return;
    }
    runProgress += step;
    // The part of a step beyond an end is dropped, whatever the direction.
    if (runProgress >= 1) {
        running = false;
        runProgress = 1;
        repeatAtEnd();
    } else if (runProgress <= 0) {
        running = false;
        runProgress = 0;
        repeatAtEnd();
    }
}

void Animation::repeatAtEnd() {
    switch (repeatMode) {
    case REPEAT_PINGPONG:
        direction = -direction;
        running = true;
        break;
    case REPEAT_PINGPONG_ONCE:
        if (reversalCount <= 0) {
            direction = -direction;
            running = true;
            ++reversalCount;
        }
        break;
    case REPEAT_RESTART:
        running = true;
        runProgress = 0;
        break;
    default:
        break;
    }
}

void Animation::beginRun() {
    direction = 1;
    runProgress = 0;
    waitLeft = 0;
    running = true;
    reversalCount = 0;
    paused = false;
}

void Animation::beginRunAfterDelay(float delay) {
    direction = 1;
    waitLeft = delay;
}

void Animation::resetRun() {
    runProgress = 0;
    waitLeft = 0;
    running = false;
    reversalCount = 0;
    paused = false;
}

void Animation::setRunSeconds(float seconds) {
    rate = 1.0f / seconds;
}

void Animation::setRepeatMode(int mode) {
    repeatMode = mode;
}

void Animation::setCurveKind(int kind) {
    curveKind = kind;
}

float Animation::curveValue(float x) const {
    return evaluateCurve(curveKind, x);
}

std::string Animation::curveName(int kind) {
    return curveKindName(kind);
}
