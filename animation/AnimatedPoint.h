#pragma once

#include "Animation.h"
#include "ofTypes.h"

// A point in three dimensions that moves from a start position to a target
// along the run's easing curve. The current position is computed on demand
// from the start, the target and the run's progress.
class AnimatedPoint : public Animation {
public:
    AnimatedPoint();

    ofPoint currentPosition() const;

    // Starts a run now from where the point is; drops any start delay.
    void moveTo(const ofPoint& target);
    // Moves only when no run is in progress; a start delay being counted down
    // does not count as a run, and is dropped by the move.
    void moveToIfIdle(const ofPoint& target);
    // Moves toward target once delay seconds have passed, from wherever the
    // point is then. A delay of 0 or less moves at once.
    void moveToAfterDelay(const ofPoint& target, float delay);

    // Stops at the start of the last run.
    void resetToStart();
    // Stop where the point is, with one coordinate replaced.
    void setX(float x);
    void setY(float y);
    void setZ(float z);
    // Stands still at position.
    void jumpTo(const ofPoint& position);

    // A 10 x 10 square centred on the current position (in the corner
    // rectangle mode), in the current colour, fill and rectangle mode.
    void drawMarker() const;

    void advance(float dt) { Animation::advance(dt); }

protected:
    void startPending() override;

    ofPoint fromPosition;
    ofPoint toPosition;
    ofPoint pendingPosition;
};
