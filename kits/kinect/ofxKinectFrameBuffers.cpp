#include "ofxKinectFrameBuffers.h"

#include "ofxKinectDepth.h"

#include <algorithm>

ofxKinectFrameBuffers::ofxKinectFrameBuffers()
    : backDepth_(OFX_KINECT_PIXELS, 0), backRgb_(OFX_KINECT_PIXELS * 3, 0),
      depthMillimetres_(OFX_KINECT_PIXELS, 0), depthGrey_(OFX_KINECT_PIXELS, 0),
      rgb_(OFX_KINECT_PIXELS * 3, 0) {}

void ofxKinectFrameBuffers::depthFrameReceived(const uint16_t* millimetres) {
    Poco::FastMutex::ScopedLock guard(lock_);
    std::copy(millimetres, millimetres + OFX_KINECT_PIXELS, backDepth_.begin());
    depthWaiting_ = true;
}

void ofxKinectFrameBuffers::videoFrameReceived(const uint8_t* rgb) {
    Poco::FastMutex::ScopedLock guard(lock_);
    std::copy(rgb, rgb + OFX_KINECT_PIXELS * 3, backRgb_.begin());
    videoWaiting_ = true;
}

void ofxKinectFrameBuffers::discardPending() {
    Poco::FastMutex::ScopedLock guard(lock_);
    depthWaiting_ = false;
    videoWaiting_ = false;
}

ofxKinectFrameBuffers::Taken ofxKinectFrameBuffers::takeNewest() {
    Taken taken;
    {
        Poco::FastMutex::ScopedLock guard(lock_);
        if (depthWaiting_) {
            depthMillimetres_.swap(backDepth_);
            depthWaiting_ = false;
            taken.depth = true;
        }
        if (videoWaiting_) {
            rgb_.swap(backRgb_);
            videoWaiting_ = false;
            taken.video = true;
        }
    }
    if (taken.depth) {
        ofxKinectMillimetresToGrey(depthMillimetres_.data(), depthGrey_.data(), OFX_KINECT_PIXELS);
    }
    return taken;
}
