#pragma once

#include "ofxKinectBackend.h"

#include <Poco/Mutex.h>

#include <cstdint>
#include <vector>

// The kit's frame store. Device callbacks write each frame into a back
// buffer under the lock, a later frame overwriting one not yet taken; the
// main thread swaps the newest frames in under the lock and converts the
// depth to grey outside it.
class ofxKinectFrameBuffers : public ofxKinectFrameSink {
public:
    ofxKinectFrameBuffers();

    void depthFrameReceived(const uint16_t* millimetres) override;
    void videoFrameReceived(const uint8_t* rgb) override;

    // Forgets frames that arrived but were not taken.
    void discardPending();

    struct Taken {
        bool depth = false;
        bool video = false;
    };
    // Makes the newest arrived frames current.
    Taken takeNewest();

    const uint8_t* depthGrey() const { return depthGrey_.data(); }
    const uint16_t* depthMillimetres() const { return depthMillimetres_.data(); }
    const uint8_t* rgb() const { return rgb_.data(); }

private:
    Poco::FastMutex lock_;
    std::vector<uint16_t> backDepth_;
    std::vector<uint8_t> backRgb_;
    bool depthWaiting_ = false;
    bool videoWaiting_ = false;

    std::vector<uint16_t> depthMillimetres_;
    std::vector<uint8_t> depthGrey_;
    std::vector<uint8_t> rgb_;
};
