/*
 * Double-buffers frames between the device callbacks and the main thread. Callbacks overwrite the
 * back buffers and raise waiting flags under lock_. takeNewest() swaps those buffers with the
 * current ones, and the accessors read the current ones.
 */
#include "ofxKinectFrameBuffers.h"

#include "ofxKinectDepth.h"

#include <algorithm>
#include <cstring>

// Zero-filled, so every image reads as black (grey 0, no reading) before the first frame arrives.
ofxKinectFrameBuffers::ofxKinectFrameBuffers()
    : backDepth_(OFX_KINECT_PIXELS, 0), backRgb_(OFX_KINECT_PIXELS * 3, 0),
      depth_(OFX_KINECT_PIXELS, 0), depthGrey_(OFX_KINECT_PIXELS, 0),
      rgb_(OFX_KINECT_PIXELS * 3, 0) {}

void ofxKinectFrameBuffers::depthFrameReceived(const void* depths, ofxKinectDepthFormat format) {
    Poco::FastMutex::ScopedLock guard(lock_);
    // A bytewise copy, as the sink's contract requires for data that may sit at an odd address.
    std::memcpy(backDepth_.data(), depths, OFX_KINECT_PIXELS * sizeof(uint16_t));
    backDepthFormat_ = format;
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
            // Swapping hands over the frame without a copy; the old current buffer becomes the
            // back buffer, which the next callback overwrites whole.
            depth_.swap(backDepth_);
            depthFormat_ = backDepthFormat_;
            depthWaiting_ = false;
            taken.depth = true;
        }
        if (videoWaiting_) {
            rgb_.swap(backRgb_);
            videoWaiting_ = false;
            taken.video = true;
        }
    }
    // Only the taking thread touches depth_ and depthGrey_, so the conversion runs without the
    // lock.
    if (taken.depth) {
        if (depthFormat_ == ofxKinectDepthFormat::Raw11Bit) {
            ofxKinectRawToGrey(depth_.data(), depthGrey_.data(), OFX_KINECT_PIXELS);
            rawInMillimetresStale_ = true;
        } else {
            ofxKinectMillimetresToGrey(depth_.data(), depthGrey_.data(), OFX_KINECT_PIXELS);
        }
    }
    return taken;
}

const uint16_t* ofxKinectFrameBuffers::depthMillimetres() const {
    // Millimetre frames are served as they arrived; raw frames are converted at most once per
    // frame into the cache.
    if (depthFormat_ == ofxKinectDepthFormat::Millimetres) {
        return depth_.data();
    }
    if (rawInMillimetresStale_) {
        rawInMillimetres_.resize(OFX_KINECT_PIXELS);
        ofxKinectRawToMillimetres(depth_.data(), rawInMillimetres_.data(), OFX_KINECT_PIXELS);
        rawInMillimetresStale_ = false;
    }
    return rawInMillimetres_.data();
}
