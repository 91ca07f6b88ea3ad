#pragma once

#include "ofxKinectBackend.h"

#include <Poco/Mutex.h>

#include <cstdint>
#include <vector>

// The kit's frame store. Device callbacks copy each frame into a back
// buffer under the lock, a later frame overwriting one not yet taken; the
// main thread swaps the newest frames in under the lock and converts the
// depth to grey outside it. A raw depth frame goes to grey through one table
// and is turned into millimetres only when someone asks for them.
class ofxKinectFrameBuffers : public ofxKinectFrameSink {
public:
    ofxKinectFrameBuffers();

    void depthFrameReceived(const void* depths, ofxKinectDepthFormat format) override;
    void videoFrameReceived(const uint8_t* rgb) override;

    // Forgets frames that arrived but were not taken.
    void discardPending();

    struct Taken {
        bool depth = false;
        bool video = false;
    };
    // Makes the newest arrived frames current.
    Taken takeNewest();

    // The current frame's images; called from the thread that takes frames.
    const uint8_t* depthGrey() const { return depthGrey_.data(); }
    const uint16_t* depthMillimetres() const;
    const uint8_t* rgb() const { return rgb_.data(); }

private:
    Poco::FastMutex lock_;
    std::vector<uint16_t> backDepth_;
    ofxKinectDepthFormat backDepthFormat_ = ofxKinectDepthFormat::Millimetres;
    std::vector<uint8_t> backRgb_;
    bool depthWaiting_ = false;
    bool videoWaiting_ = false;

    // The current depth frame as it arrived.
    std::vector<uint16_t> depth_;
    ofxKinectDepthFormat depthFormat_ = ofxKinectDepthFormat::Millimetres;
    std::vector<uint8_t> depthGrey_;
    std::vector<uint8_t> rgb_;
    // The current raw frame in millimetres, made on the first request.
    mutable std::vector<uint16_t> rawInMillimetres_;
    mutable bool rawInMillimetresStale_ = true;
};
