#pragma once

#include "ofTexture.h"
#include "ofxKinectBackend.h"

#include <cstdint>
#include <functional>
#include <memory>

class ofxKinectCaptureThread;
class ofxKinectFrameBuffers;
class ofxKinectTiltRequest;

// The depth-camera kit: one Kinect (over libfreenect) with 640 x 480 depth
// and colour images.
//
// States: built; initialised (init: buffers allocated, the process's shared
// device-library context taken); open, with a capture thread that drives
// the device and delivers frames. Only an open camera delivers frames.
// close() ends the thread but keeps the object initialised and its last
// images. The main thread does everything but the capture thread's work.
class ofxKinect {
public:
    ofxKinect();
    ~ofxKinect();
    ofxKinect(const ofxKinect&) = delete;
    ofxKinect& operator=(const ofxKinect&) = delete;

    // Replaces the device layer for contexts created from now on (null:
    // libfreenect again). The tests put their fake device layer in here.
    static void setBackend(std::shared_ptr<ofxKinectBackend> backend);
    // Replaces the millisecond clock that the reconnection looks at (null:
    // the platform's elapsed-time clock).
    static void setClock(std::function<uint64_t()> millis);

    // Asks for depth aligned to the colour camera from the next open on.
    void setRegistration(bool registration);
    // Allocates the images and takes the shared device-library context.
    // Textures are made on the first draw, in the drawing thread.
    bool init(bool infrared = false, bool video = true, bool texture = true);
    // Opens a device, numbered in serial-number order; -1 takes the first
    // one that no camera object of the process holds. An object that is
    // already open keeps its device.
    bool open(int deviceIndex = -1);
    void close();

    bool isInitialized() const { return initialised_; }
    // True while the capture thread runs.
    bool isConnected() const;

    // Makes the newest frames current; also looks for a camera that has
    // delivered nothing since it was opened (every 2 s, five times at most).
    void update();
    // True once for each depth frame that update() made current.
    bool isFrameNew();

    // 640 x 480: grey depth (near bright), depth in millimetres, RGB colour.
    // Null before init.
    const unsigned char* getDepthPixels() const;
    const unsigned short* getRawDepthPixels() const;
    const unsigned char* getPixels() const;

    // Drawn stretched to the rectangle and tinted by the current colour.
    void drawDepth(float x, float y, float w, float h);
    void draw(float x, float y, float w, float h);

    // Taken only once initialised: clamped to -30..30 degrees and sent to the
    // motor by the capture thread on its next turn, or when the next one starts.
    bool setCameraTiltAngle(float degrees);
    float getTargetCameraTiltAngle() const;

    int getWidth() const { return OFX_KINECT_WIDTH; }
    int getHeight() const { return OFX_KINECT_HEIGHT; }

private:
    static constexpr int kNoDeviceAsked = -2;
    static constexpr uint64_t kRetryIntervalMillis = 2000;
    static constexpr int kMaxRetries = 5;

    bool openDevice(int deviceIndex);
    void stopCapture();
    void retryIfSilent();

    bool registration_ = false;
    bool infrared_ = false;
    bool video_ = true;
    bool useTexture_ = true;
    bool initialised_ = false;

    std::unique_ptr<ofxKinectFrameBuffers> frames_;
    std::unique_ptr<ofxKinectTiltRequest> tilt_;
    std::unique_ptr<ofxKinectCaptureThread> capture_;
    ofxKinectDeviceInfo device_;

    bool frameNew_ = false;
    bool depthTextureStale_ = true;
    bool videoTextureStale_ = true;
    ofTexture depthTexture_;
    ofTexture videoTexture_;

    // Reconnection: the index last asked for, whether a frame came since the
    // last open, the retries made, and when the last open or retry was.
    int askedIndex_ = kNoDeviceAsked;
    bool frameSinceOpen_ = false;
    int retries_ = 0;
    uint64_t lastAttemptMillis_ = 0;
};
