#pragma once

#include <Poco/Mutex.h>

// The tilt angle handed from the main thread to the capture thread: the main
// thread stores an angle and marks it pending; the capture thread takes it,
// which clears the mark, and sends it to the motor.
class ofxKinectTiltRequest {
public:
    static constexpr float kMinDegrees = -30.0f;
    static constexpr float kMaxDegrees = 30.0f;

    // Stores the angle clamped to the motor's range and marks it pending;
    // an angle that is not a number is refused.
    bool request(float degrees);
    // True with the pending angle in `degrees`, clearing the mark.
    bool take(float& degrees);
    // The last angle stored.
    float target() const;

private:
    mutable Poco::FastMutex lock_;
    float degrees_ = 0.0f;
    bool pending_ = false;
};
