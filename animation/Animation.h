#pragma once

#include "AnimationCurves.h"

#include <string>

// What a run does when a step reaches one of its ends. Any other value acts
// as REPEAT_NONE.
enum RepeatMode {
    REPEAT_NONE = 0,         // stop at that end
    REPEAT_RESTART = 1,      // jump back to progress 0 and go on
    REPEAT_PINGPONG = 2,     // reverse and go on, without end
    REPEAT_PINGPONG_ONCE = 3 // reverse at the first end, stop at the next
};

// The run of an animated value, independent of what is animated: progress
// from 0 to 1, speed, an optional start delay, direction, repeat mode and the
// easing curve. Derived classes hold the start, target and pending values and
// turn curveValue(progress()) into their current value.
class Animation {
public:
    virtual ~Animation() = default;

    // Gives every field its default: idle, progress 0, a run of one second,
    // no delay, REPEAT_NONE, EASE_IN_EASE_OUT, forward.
    void initDefaults();

    // One time step of dt seconds: first the start delay counts down (and
    // starts the pending run when it runs out), then a running, unpaused run
    // moves by direction * rate * dt, stopping or repeating at an end.
    void advance(float dt);

    // Starts a run now from progress 0, forward; drops any start delay.
    void beginRun();
    // Arms a start delay (a delay of 0 or less arms nothing). A run in
    // progress goes on, forward, while it counts down.
    void beginRunAfterDelay(float delay);
    // Stops without finishing and drops any start delay.
    void resetRun();

    // 0 seconds gives an infinite rate: the run ends on its next step.
    void setRunSeconds(float seconds);
    void setRepeatMode(int mode);
    void setCurveKind(int kind);

    float progress() const { return runProgress; }
    bool isRunning() const { return running; }
    // True also before the first run and while only waiting.
    bool isDone() const { return !running; }
    bool isWaiting() const { return waitLeft > 0; }
    // Running, or counting down a start delay.
    bool isBusy() const { return running || waitLeft > 0; }
    // A paused run keeps its progress; a start delay still counts down.
    void pause() { paused = true; }
    void resume() { paused = false; }

    // The curve of this object's curve kind at x.
    float curveValue(float x) const;
    static std::string curveName(int kind);

protected:
    Animation() = default;

    // Starts the run that the start delay was armed for; advance calls it
    // when the delay runs out.
    virtual void startPending() = 0;

    bool running;
    bool paused;
    int reversalCount;
    float rate;
    float runProgress;
    float waitLeft;
    int repeatMode;
    int curveKind;
    int direction;

private:
    void repeatAtEnd();
};
