#include "AnimatedFloat.h"

AnimatedFloat::AnimatedFloat() {
    initDefaults();
    fromValue = 0;
    toValue = 0;
}

float AnimatedFloat::currentValue() const {
    const double c = curveValue(runProgress);
    return static_cast<float>(fromValue + c * (static_cast<double>(toValue) - fromValue));
}

void AnimatedFloat::moveTo(float target) {
    fromValue = currentValue();
    toValue = target;
    beginRun();
}

void AnimatedFloat::moveFromTo(float start, float target) {
    beginRun();
    fromValue = start;
    toValue = target;
}

void AnimatedFloat::startPending() {
    moveTo(pendingValue);
}

void AnimatedFloat::moveToIfIdle(float target) {
    if (!running) {
        moveTo(target);
    }
}

void AnimatedFloat::moveToAfterDelay(float target, float delay) {
    if (delay <= 0) {
        moveTo(target);
        return;
    }
    pendingValue = target;
    beginRunAfterDelay(delay);
}

void AnimatedFloat::resetToStart() {
    resetRun();
    toValue = fromValue;
}

void AnimatedFloat::jumpTo(float value) {
    resetRun();
    fromValue = value;
    toValue = value;
}
