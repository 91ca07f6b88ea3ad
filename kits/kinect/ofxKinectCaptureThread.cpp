/*
 * Runs one device on its own thread. start() launches run() once, and run() starts the streams and
 * then loops in turns: it sends a pending tilt request, handles events and refreshes the tilt
 * state. The loop ends when stopAndJoin() raises stopping_ and wakes the thread, and the device is
 * closed on that thread before the join returns.
 */
#include "ofxKinectCaptureThread.h"

#include "ofxKinectTiltRequest.h"

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;
}

ofxKinectCaptureThread::ofxKinectCaptureThread(std::unique_ptr<ofxKinectDevice> device,
                                               const ofxKinectStreamSettings& settings,
                                               ofxKinectFrameSink& sink, ofxKinectTiltRequest& tilt)
    : device_(std::move(device)), settings_(settings), sink_(sink), tilt_(tilt),
      thread_("ofxKinect capture") {}

ofxKinectCaptureThread::~ofxKinectCaptureThread() {
    stopAndJoin();
}

void ofxKinectCaptureThread::start() {
    if (!started_) {
        thread_.start(*this);
        started_ = true;
    }
}

void ofxKinectCaptureThread::stopAndJoin() {
    // Without started_ there is no thread to join, and joined_ makes a second call, such as the
    // destructor's after an explicit stop, return at once.
    if (!started_ || joined_) {
        return;
    }
    stopping_ = true;
    // Wakes a thread that is sleeping out a failure pause, so it need not finish its 10 ms wait
    // before seeing stopping_.
    wake_.set();
    thread_.join();
    joined_ = true;
}

void ofxKinectCaptureThread::run() {
    device_->setLed(ofxKinectLed::Green);
    device_->startStreams(settings_, &sink_);
    while (!stopping_) {
        sendPendingTilt();
        handleEvents();
        device_->updateTiltState();
    }
    sendPendingTilt();
    device_->stopStreams();
    device_->setLed(ofxKinectLed::Yellow);
    device_->close();
}

void ofxKinectCaptureThread::sendPendingTilt() {
    float degrees = 0.0f;
    if (tilt_.take(degrees)) {
        device_->setTiltAngle(degrees);
    }
}

void ofxKinectCaptureThread::handleEvents() {
    if (pauseTurnsLeft_ > 0) {
        --pauseTurnsLeft_;
        wake_.tryWait(kTurnMillis);
        return;
    }
    // Events are handled for the whole turn so the library's transfer
    // buffers keep draining between two looks at the tilt request.
    const auto turnEnd = Clock::now() + std::chrono::milliseconds(kTurnMillis);
    while (!stopping_) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(turnEnd - Clock::now()).count();
        if (left <= 0) {
            return;
        }
        if (!device_->processEvents(static_cast<int>(left))) {
            // 1000 / 10 gives 100 paused turns of at most 10 ms each, so the library is left alone
            // for about one second.
            pauseTurnsLeft_ = kFailurePauseMillis / kTurnMillis;
            return;
        }
    }
}
