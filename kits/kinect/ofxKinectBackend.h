#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The device layer under ofxKinect. The kit talks to depth cameras only
// through these interfaces, so that the libfreenect implementation can be
// replaced in tests (ofxKinect::setBackend) by a fake device layer, which
// lives with the test support and never in the kit.

// All frames are 640 x 480, rows from the top.
constexpr int OFX_KINECT_WIDTH = 640;
constexpr int OFX_KINECT_HEIGHT = 480;
constexpr int OFX_KINECT_PIXELS = OFX_KINECT_WIDTH * OFX_KINECT_HEIGHT;

// LED colours, numbered as libfreenect numbers them.
enum class ofxKinectLed { Off = 0, Green = 1, Red = 2, Yellow = 3 };

// One connected camera as the backend lists it. `libraryIndex` is the
// backend's own number for it; `serial` may be empty when the backend cannot
// tell serial numbers.
struct ofxKinectDeviceInfo {
    int libraryIndex = 0;
    std::string serial;
};

// What the capture thread asks of a device when it starts its streams.
struct ofxKinectStreamSettings {
    bool registration = false; // depth aligned to the colour camera
    bool video = true;         // start the colour (or infrared) stream
    bool infrared = false;     // infrared picture instead of colour
};

// How a device hands over its depths: in whole millimetres (0: no reading)
// or as the camera's raw 11-bit disparities (2047: no reading), which
// simulators offer when they have nothing else.
enum class ofxKinectDepthFormat { Millimetres, Raw11Bit };

// Receives frames; called from whichever thread delivers them.
class ofxKinectFrameSink {
public:
    virtual ~ofxKinectFrameSink() = default;
    // 640 x 480 unsigned 16-bit depths in the machine's byte order. Device
    // libraries may hand them over at an odd address, so they are only ever
    // copied bytewise.
    virtual void depthFrameReceived(const void* depths, ofxKinectDepthFormat format) = 0;
    // 640 x 480 RGB triplets.
    virtual void videoFrameReceived(const uint8_t* rgb) = 0;
};

// An opened camera. Everything but the destructor is called by the kit's
// capture thread only.
class ofxKinectDevice {
public:
    virtual ~ofxKinectDevice() = default;
    // Starts the depth stream (and the video stream if asked); frames go to
    // `sink` until stopStreams. Returns false if the device refuses.
    virtual bool startStreams(const ofxKinectStreamSettings& settings,
                              ofxKinectFrameSink* sink) = 0;
    virtual void stopStreams() = 0;
    // Handles the device's pending events, waiting at most `timeoutMs` for
    // some; frame callbacks run inside. Returns false when the library fails.
    virtual bool processEvents(int timeoutMs) = 0;
    // Refreshes the motor and accelerometer state.
    virtual void updateTiltState() = 0;
    virtual void setTiltAngle(double degrees) = 0;
    virtual void setLed(ofxKinectLed colour) = 0;
    // Releases the device; nothing else is called afterwards.
    virtual void close() = 0;
};

// A device library: one context per process, shared by all camera objects.
class ofxKinectBackend {
public:
    virtual ~ofxKinectBackend() = default;
    virtual bool initContext() = 0;
    virtual void shutdownContext() = 0;
    // The cameras connected now, in the library's own order.
    virtual std::vector<ofxKinectDeviceInfo> listDevices() = 0;
    // Null when the device cannot be opened.
    virtual std::unique_ptr<ofxKinectDevice> openDevice(const ofxKinectDeviceInfo& info) = 0;
};
