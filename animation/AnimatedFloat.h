#pragma once

#include "AnimatedValue.h"

// A single number that moves from a start value to a target along the run's
// easing curve. The current value is computed on demand from the start, the
// target and the run's progress. The moves it shares with the other animated
// types (moveTo, moveToIfIdle, moveToAfterDelay, jumpTo) are in AnimatedValue.
class AnimatedFloat : public AnimatedValue<AnimatedFloat, float> {
public:
    AnimatedFloat();

    float currentValue() const;

    // Starts a run now from start, whatever the current value is.
    void moveFromTo(float start, float target);

    using AnimatedValue::resetToStart;

protected:
    float fromValue;
    float toValue;
    float pendingValue = 0;

private:
    friend AnimatedValue;
    Values values() { return {fromValue, toValue, pendingValue}; }
    float now() const { return currentValue(); }
};
