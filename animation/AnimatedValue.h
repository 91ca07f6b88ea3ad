#pragma once

#include "Animation.h"

// The moves that every animated value makes the same way, whatever it holds.
// Self, the animated type itself, keeps its start, target and pending values
// under its own names and works out its value now; it lends them to these
// moves through values() and now(), which it keeps private and opens to this
// class alone. Arg is the type the moves take their value as (the point takes
// a const reference, the others a copy).
template <class Self, class Value, class Arg = Value> class AnimatedValue : public Animation {
public:
    // Starts a run now from the value now; drops any start delay.
    void moveTo(Arg target) {
        const Values v = self().values();
        v.from = self().now();
        v.to = target;
        beginRun();
    }

    // Moves only when no run is in progress; a start delay being counted down
    // does not count as a run, and is dropped by the move.
    void moveToIfIdle(Arg target) {
        if (!running) {
            moveTo(target);
        }
    }

    // Moves toward target once delay seconds have passed, from the value
    // reached then. A delay of 0 or less moves at once rather than being
    // dropped, and leaves the pending value as it was.
    void moveToAfterDelay(Arg target, float delay) {
        if (delay <= 0) {
            moveTo(target);
            return;
        }
        self().values().pending = target;
        beginRunAfterDelay(delay);
    }

    // Stands still at value.
    void jumpTo(Arg value) {
        resetRun();
        const Values v = self().values();
        v.from = value;
        v.to = value;
    }

    void advance(float dt) { Animation::advance(dt); }

protected:
    // Self's own fields, by role.
    struct Values {
        Value& from;
        Value& to;
        Value& pending;
    };

    AnimatedValue() = default;

    // Stops at the start of the last run. The float and the point make it
    // public; the colour has no such move.
    void resetToStart() {
        resetRun();
        const Values v = self().values();
        v.to = v.from;
    }

    void startPending() override { moveTo(self().values().pending); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};
