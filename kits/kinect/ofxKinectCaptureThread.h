#pragma once

#include "ofxKinectBackend.h"

#include <Poco/Event.h>
#include <Poco/Runnable.h>
#include <Poco/Thread.h>

#include <atomic>
#include <memory>

class ofxKinectTiltRequest;

// Drives one open device. On start it turns the LED green and starts the
// streams; each turn (about every 10 ms) it sends a pending tilt request,
// lets the library deliver frames to the sink and refreshes the motor and
// accelerometer state. Ending, it sends a pending tilt request, stops the
// streams, turns the LED yellow and closes the device.
class ofxKinectCaptureThread : private Poco::Runnable {
public:
    static constexpr int kTurnMillis = 10;
    // After the library fails to process events, it is left alone this long
    // before the next try (a finished simulator recording fails every call).
    static constexpr int kFailurePauseMillis = 1000;

    ofxKinectCaptureThread(std::unique_ptr<ofxKinectDevice> device,
                           const ofxKinectStreamSettings& settings, ofxKinectFrameSink& sink,
                           ofxKinectTiltRequest& tilt);
    ~ofxKinectCaptureThread() override;
    ofxKinectCaptureThread(const ofxKinectCaptureThread&) = delete;
    ofxKinectCaptureThread& operator=(const ofxKinectCaptureThread&) = delete;

    void start();
    // Asks the thread to end and waits until it has.
    void stopAndJoin();

private:
    void run() override;
    void sendPendingTilt();
    void handleEvents();

    std::unique_ptr<ofxKinectDevice> device_;
    ofxKinectStreamSettings settings_;
    ofxKinectFrameSink& sink_;
    ofxKinectTiltRequest& tilt_;
    Poco::Thread thread_;
    Poco::Event wake_;
    std::atomic<bool> stopping_{false};
    bool started_ = false;
    bool joined_ = false;
    int pauseTurnsLeft_ = 0;
};
