/*
 * Drives one Kinect camera through a context shared by every instance. init acquires the context
 * and creates the frame buffers; open picks a device and starts a capture thread that fills those
 * buffers. update takes the newest frames and marks the textures stale, and the draw calls upload
 * them only when stale. A device that has delivered no depth frame since open is stopped and
 * reopened by retryIfSilent, paced by the context clock and capped at kMaxRetries. close clears
 * the asked index so no retry follows, and the destructor releases the context only when init
 * acquired it.
 */
#include "ofxKinect.h"

#include "ofLog.h"
#include "ofxKinectCaptureThread.h"
#include "ofxKinectContext.h"
#include "ofxKinectFrameBuffers.h"
#include "ofxKinectTiltRequest.h"

ofxKinect::ofxKinect() : tilt_(std::make_unique<ofxKinectTiltRequest>()) {
    ofLog(OF_LOG_VERBOSE, "ofxKinect: Creating ofxKinect");
}

// Capture is stopped while the context is still held; release pairs with the acquire in init.
ofxKinect::~ofxKinect() {
    close();
    if (initialised_) {
        ofxKinectContext::instance().release();
    }
}

void ofxKinect::setBackend(std::shared_ptr<ofxKinectBackend> backend) {
    ofxKinectContext::instance().setBackend(std::move(backend));
}

void ofxKinect::setClock(std::function<uint64_t()> millis) {
    ofxKinectContext::instance().setClock(std::move(millis));
}

void ofxKinect::setRegistration(bool registration) {
    registration_ = registration;
}

// A second call returns true and keeps the flags of the first; infrared and video reach the device
// only at the next openDevice.
bool ofxKinect::init(bool infrared, bool video, bool texture) {
    if (initialised_) {
        return true;
    }
    if (!ofxKinectContext::instance().acquire()) {
        ofLog(OF_LOG_ERROR, "ofxKinect: freenect_init failed");
        return false;
    }
    infrared_ = infrared;
    video_ = video;
    useTexture_ = texture;
    frames_ = std::make_unique<ofxKinectFrameBuffers>();
    depthTextureStale_ = true;
    videoTextureStale_ = true;
    initialised_ = true;
    return true;
}

bool ofxKinect::open(int deviceIndex) {
    if (!initialised_) {
        ofLog(OF_LOG_WARNING, "ofxKinect: Cannot open, init not called");
        return false;
    }
    if (!capture_) {
        // A running camera keeps its device, so its reconnection state stays.
        askedIndex_ = deviceIndex;
        frameSinceOpen_ = false;
    }
    return openDevice(deviceIndex);
}

// A negative index picks the first device in serial order that no instance holds: with devices A
// (held) and B, it picks 1. Any other index is checked against the count and the held devices, but
// only after the early return below, so an open camera returns true for any index.
bool ofxKinect::openDevice(int deviceIndex) {
    auto& context = ofxKinectContext::instance();
    const auto devices = context.listDevicesBySerial();
    int chosen = deviceIndex;
    if (deviceIndex < 0) {
        chosen = -1;
        for (size_t i = 0; i < devices.size(); ++i) {
            if (!context.isHeld(devices[i])) {
                chosen = static_cast<int>(i);
                break;
            }
        }
        if (chosen < 0) {
            ofLog(OF_LOG_WARNING, "ofxKinect: No available devices found");
            return false;
        }
    }
    if (capture_) {
        // Already open: the running capture thread keeps its device.
        return true;
    }
    if (chosen >= static_cast<int>(devices.size()) || context.isHeld(devices[chosen])) {
        ofLog(OF_LOG_ERROR, "ofxKinect: Could not open device %d", chosen);
        return false;
    }
    auto device = context.openDevice(devices[chosen]);
    if (!device) {
        ofLog(OF_LOG_ERROR, "ofxKinect: Could not open device %d", chosen);
        return false;
    }
    device_ = devices[chosen];
    context.hold(device_);
    // Frames pending from an earlier device are dropped, and the retry interval counts from this
    // attempt.
    frames_->discardPending();
    frameNew_ = false;
    lastAttemptMillis_ = context.nowMillis();

    ofxKinectStreamSettings settings;
    settings.registration = registration_;
    settings.video = video_;
    settings.infrared = infrared_;
    capture_ =
        std::make_unique<ofxKinectCaptureThread>(std::move(device), settings, *frames_, *tilt_);
    capture_->start();
    return true;
}

void ofxKinect::close() {
    askedIndex_ = kNoDeviceAsked;
    stopCapture();
}

// Unlike close, this keeps askedIndex_, so retryIfSilent can reopen the same index afterwards.
void ofxKinect::stopCapture() {
    if (capture_) {
        capture_->stopAndJoin();
        capture_.reset();
        ofxKinectContext::instance().forget(device_);
        device_ = ofxKinectDeviceInfo{};
    }
    frameNew_ = false;
}

bool ofxKinect::isConnected() const {
    return capture_ != nullptr;
}

void ofxKinect::update() {
    if (!initialised_) {
        return;
    }
    if (capture_) {
        // Only a depth frame counts as new and resets the retry count; a video frame just marks
        // its texture for upload.
        const auto taken = frames_->takeNewest();
        if (taken.depth) {
            frameNew_ = true;
            frameSinceOpen_ = true;
            retries_ = 0;
            depthTextureStale_ = true;
        }
        if (taken.video) {
            videoTextureStale_ = true;
        }
    }
    retryIfSilent();
}

// With interval I, an attempt at time t is retried at the first update after t + I. Retries stop
// once a depth frame arrives or retries_ reaches kMaxRetries, and retries_ is reset only by a
// depth frame, not by open.
void ofxKinect::retryIfSilent() {
    if (askedIndex_ == kNoDeviceAsked || frameSinceOpen_ || retries_ >= kMaxRetries) {
        return;
    }
    auto& context = ofxKinectContext::instance();
    const uint64_t now = context.nowMillis();
    if (now < lastAttemptMillis_) {
        // The clock was restarted; count from its new start.
        lastAttemptMillis_ = now;
        return;
    }
    if (now - lastAttemptMillis_ <= kRetryIntervalMillis) {
        return;
    }
    ++retries_;
    lastAttemptMillis_ = now;
    stopCapture();
    ofLog(OF_LOG_WARNING, "ofxKinect: Device %d isn't delivering data, reconnecting tries: %d",
          askedIndex_, retries_);
    openDevice(askedIndex_);
}

// Reading clears the flag, so each frame reports true once; a closed camera reports false.
bool ofxKinect::isFrameNew() {
    const bool fresh = frameNew_ && isConnected();
    frameNew_ = false;
    return fresh;
}

const unsigned char* ofxKinect::getDepthPixels() const {
    return frames_ ? frames_->depthGrey() : nullptr;
}

const unsigned short* ofxKinect::getRawDepthPixels() const {
    return frames_ ? frames_->depthMillimetres() : nullptr;
}

const unsigned char* ofxKinect::getPixels() const {
    return frames_ ? frames_->rgb() : nullptr;
}

// frames_ exists whenever initialised_ is set; the upload happens once per new frame, however
// often this is drawn.
void ofxKinect::drawDepth(float x, float y, float w, float h) {
    if (!initialised_ || !useTexture_) {
        return;
    }
    if (depthTextureStale_) {
        depthTexture_.loadData(frames_->depthGrey(), OFX_KINECT_WIDTH, OFX_KINECT_HEIGHT, 1);
        depthTextureStale_ = false;
    }
    depthTexture_.draw(x, y, w, h);
}

void ofxKinect::draw(float x, float y, float w, float h) {
    if (!initialised_ || !useTexture_) {
        return;
    }
    if (videoTextureStale_) {
        videoTexture_.loadData(frames_->rgb(), OFX_KINECT_WIDTH, OFX_KINECT_HEIGHT, 3);
        videoTextureStale_ = false;
    }
    videoTexture_.draw(x, y, w, h);
}

bool ofxKinect::setCameraTiltAngle(float degrees) {
    return initialised_ && tilt_->request(degrees);
}

// tilt_ is made in the constructor, so this can be read before init.
float ofxKinect::getTargetCameraTiltAngle() const {
    return tilt_->target();
}
