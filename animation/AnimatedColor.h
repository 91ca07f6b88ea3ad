#pragma once

#include "AnimatedValue.h"
#include "ofTypes.h"

// An RGBA colour that moves from a start colour to a target, all four
// channels along the run's easing curve. The current colour is computed on
// demand from the start, the target and the run's progress; a channel pushed
// below 0 or above 255 by an overshooting curve wraps around. The moves it
// shares with the other animated types (moveTo, moveToIfIdle,
// moveToAfterDelay, jumpTo) are in AnimatedValue.
class AnimatedColor : public AnimatedValue<AnimatedColor, ofColor> {
public:
    AnimatedColor();

    ofColor currentColor() const;

    // Fades the alpha alone to the low 8 bits of alpha's whole part.
    void fadeAlphaTo(float alpha);
    void fadeToClear();
    void fadeToOpaque();

    // Stops at the current colour with its alpha replaced.
    void setAlpha(float alpha);
    // Swings the alpha between 0 and 255 without end, each way taking
    // seconds, with r, g and b held at the current colour.
    void beginBlink(float seconds);

    // Makes the current colour the platform's drawing colour.
    void applyColor() const;

    void resetRun() { Animation::resetRun(); }

protected:
    ofColor fromColor;
    ofColor toColor;
    ofColor pendingColor;

private:
    friend AnimatedValue;
    Values values() { return {fromColor, toColor, pendingColor}; }
    ofColor now() const { return currentColor(); }
};
