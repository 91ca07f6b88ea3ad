#pragma once

#include "Animation.h"

// A single number that moves from a start value to a target along the run's
// easing curve. The current value is computed on demand from the start, the
// target and the run's progress.
class AnimatedFloat : public Animation {
public:
    AnimatedFloat();

    float currentValue() const;

    // Starts a run now from the current value; drops any start delay.
    void moveTo(float target);
    // Starts a run now from start, whatever the current value is.
    void moveFromTo(float start, float target);
    // Moves only when no run is in progress; a start delay being counted down
    // does not count as a run, and is dropped by the move.
    void moveToIfIdle(float target);
    // Moves toward target once delay seconds have passed, from the value
    // reached then. A delay of 0 or less moves at once.
    void moveToAfterDelay(float target, float delay);

    // Stops at the start of the last run.
    void resetToStart();
    // Stands still at value.
    void jumpTo(float value);

    void advance(float dt) { Animation::advance(dt); }

protected:
    void startPending() override;

    float fromValue;
    float toValue;
    float pendingValue = 0;
};
