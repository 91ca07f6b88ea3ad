#pragma once

#include "ofxKinectBackend.h"

#include <memory>
#include <string>
#include <vector>

// A device layer without hardware, for tests: it lists a set of cameras by
// serial number, records what the kit asks of each (opens, streams, tilt,
// LED, capture-thread turns) and delivers frames that the test pushes
// through the kit's own frame path.
//
// Usage:
//
//   auto fake = std::make_shared<ofxKinectFakeBackend>(std::vector<std::string>{"A01"});
//   ofxKinect::setBackend(fake);     // before the first init; it is taken
//                                    // when the shared context is created
//   ofxKinect kinect;
//   kinect.init(false, true, false); // no textures: no OpenGL needed
//   kinect.open();                   // starts the capture thread
//   std::vector<uint16_t> depth(640 * 480, 1200);      // millimetres
//   fake->pushDepthFrame(depth.data());
//   kinect.update();                 // kinect.isFrameNew() is now true, once
//   ...
//   kinect.close();                  // or destroy it
//   ofxKinect::setBackend(nullptr);  // back to libfreenect for later inits
//
// Pushes run synchronously on the caller's thread: the frame is in the
// kit's back buffer when the push returns, so the next update() makes it
// current. A push right after open() waits (up to 2 s) until the new capture
// thread has started its streams. A push with an empty serial goes to every
// open device; it returns false when no device took the frame.
//
// Tilt requests are sent by the capture thread on its turns; to see one
// arrive, wait with waitForTurns(serial), whose default of two turns is
// enough for a request made before the call.
class ofxKinectFakeBackend : public ofxKinectBackend {
public:
    // `count` cameras with the serials "FAKE0", "FAKE1", ...
    explicit ofxKinectFakeBackend(int count = 1);
    // Cameras with these serials, listed in this order.
    explicit ofxKinectFakeBackend(std::vector<std::string> serials);
    ~ofxKinectFakeBackend() override;

    // Plugs and unplugs cameras: the next listing shows these serials.
    void setDevices(std::vector<std::string> serials);
    void setInitFails(bool fails);
    void setOpenFails(const std::string& serial, bool fails);

    bool pushDepthFrame(const uint16_t* millimetres, const std::string& serial = "");
    // Raw 11-bit depths, as the real camera delivers them (and fakenect
    // recordings hold them).
    bool pushRawDepthFrame(const uint16_t* raw, const std::string& serial = "");
    bool pushVideoFrame(const uint8_t* rgb, const std::string& serial = "");

    // Waits until the device's capture thread has begun `turns` more turns;
    // false on timeout or when the device is closed meanwhile.
    bool waitForTurns(const std::string& serial, int turns = 2, int timeoutMs = 2000);

    struct DeviceLog {
        bool open = false;
        int opens = 0;
        bool streamsStarted = false;
        bool depthStreaming = false;
        bool videoStreaming = false;
        ofxKinectStreamSettings settings;
        std::vector<double> tilts;
        std::vector<ofxKinectLed> leds;
        // Every call but the turns, in order: "open", "led green", "start streams",
        // "tilt 30", "stop streams", "led yellow", "close", ...
        std::vector<std::string> calls;
        int turns = 0;
    };
    DeviceLog deviceLog(const std::string& serial) const;
    int contextInits() const;
    bool contextActive() const;

    bool initContext() override;
    void shutdownContext() override;
    std::vector<ofxKinectDeviceInfo> listDevices() override;
    std::unique_ptr<ofxKinectDevice> openDevice(const ofxKinectDeviceInfo& info) override;

private:
    struct Shared;
    class Device;
    template <typename Deliver> bool push(const std::string& serial, bool video, Deliver deliver);

    std::shared_ptr<Shared> shared_;
};
