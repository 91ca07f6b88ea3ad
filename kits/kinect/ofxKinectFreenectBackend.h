#pragma once

#include "ofxKinectBackend.h"

struct _freenect_context;

// The kit's device layer over libfreenect. It works with the full library
// and with its simulator fakenect (a drop-in libfreenect that replays a
// recorded folder): entry points that only the full library has are looked
// up at run time, and the depth format is the best the library offers —
// registered depth when asked for, else depth in millimetres, else the raw
// 11-bit values converted to millimetres by the kit.
class ofxKinectFreenectBackend : public ofxKinectBackend {
public:
    ofxKinectFreenectBackend() = default;
    ~ofxKinectFreenectBackend() override;
    ofxKinectFreenectBackend(const ofxKinectFreenectBackend&) = delete;
    ofxKinectFreenectBackend& operator=(const ofxKinectFreenectBackend&) = delete;

    bool initContext() override;
    void shutdownContext() override;
    std::vector<ofxKinectDeviceInfo> listDevices() override;
    std::unique_ptr<ofxKinectDevice> openDevice(const ofxKinectDeviceInfo& info) override;

private:
    _freenect_context* context_ = nullptr;
};
