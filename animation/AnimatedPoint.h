#pragma once

#include "AnimatedValue.h"
#include "ofTypes.h"

// A point in three dimensions that moves from a start position to a target
// along the run's easing curve. The current position is computed on demand
// from the start, the target and the run's progress. The moves it shares
// with the other animated types (moveTo, moveToIfIdle, moveToAfterDelay,
// jumpTo) are in AnimatedValue.
class AnimatedPoint : public AnimatedValue<AnimatedPoint, ofPoint, const ofPoint&> {
public:
    AnimatedPoint();

    ofPoint currentPosition() const;

    using AnimatedValue::resetToStart;
    // Stop where the point is, with one coordinate replaced.
    void setX(float x);
    void setY(float y);
    void setZ(float z);

    // A 10 x 10 square centred on the current position (in the corner
    // rectangle mode), in the current colour, fill and rectangle mode.
    void drawMarker() const;

protected:
    ofPoint fromPosition;
    ofPoint toPosition;
    ofPoint pendingPosition;

private:
    friend AnimatedValue;
    Values values() { return {fromPosition, toPosition, pendingPosition}; }
    ofPoint now() const { return currentPosition(); }
};
