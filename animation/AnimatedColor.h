#pragma once

#include "Animation.h"
#include "ofTypes.h"

// An RGBA colour that moves from a start colour to a target, all four
// channels along the run's easing curve. The current colour is computed on
// demand from the start, the target and the run's progress; a channel pushed
// below 0 or above 255 by an overshooting curve wraps around.
class AnimatedColor : public Animation {
public:
    AnimatedColor();

    ofColor currentColor() const;

    // Starts a run now from the current colour; drops any start delay.
    void moveTo(ofColor target);
    // Fades the alpha alone to the low 8 bits of alpha's whole part.
    void fadeAlphaTo(float alpha);
    void fadeToClear();
    void fadeToOpaque();
    // Moves only when no run is in progress; a start delay being counted down
    // does not count as a run, and is dropped by the move.
    void moveToIfIdle(ofColor target);
    // Moves toward target once delay seconds have passed, from the colour
    // reached then. A delay of 0 or less moves at once.
    void moveToAfterDelay(ofColor target, float delay);

    // Stops at the current colour with its alpha replaced.
    void setAlpha(float alpha);
    // Swings the alpha between 0 and 255 without end, each way taking
    // seconds, with r, g and b held at the current colour.
    void beginBlink(float seconds);
    // Stands still at colour.
    void jumpTo(ofColor colour);

    // Makes the current colour the platform's drawing colour.
    void applyColor() const;

    void resetRun() { Animation::resetRun(); }
    void advance(float dt) { Animation::advance(dt); }

protected:
    void startPending() override;

    ofColor fromColor;
    ofColor toColor;
    ofColor pendingColor;
};
