/*
 * Works out the float's value now by blending start and target in double precision, using the
 * curve's value at the run's progress.
 */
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

void AnimatedFloat::moveFromTo(float start, float target) {
    beginRun();
    fromValue = start;
    toValue = target;
}
