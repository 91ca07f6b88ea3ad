/*
 * Implements the device layer on libfreenect. The backend owns one freenect context and lists and
 * opens devices in it. Each FreenectDevice wraps one opened device: it picks frame modes,
 * registers static callbacks that find the object through the device's user pointer, and forwards
 * frames to the sink. Serial numbers come from entry points looked up at run time, so the same
 * code runs on the full library and on fakenect.
 */
#include "ofxKinectFreenectBackend.h"

#include <dlfcn.h>
#include <libfreenect.h>
#include <sys/time.h>

#include <algorithm>
#include <vector>

namespace {

// Entry points that fakenect lacks; calling them directly would tie the
// binary to the full library.
using ListAttributesFn = int (*)(freenect_context*, freenect_device_attributes**);
using FreeAttributesFn = void (*)(freenect_device_attributes*);

// Looks the symbol up in everything loaded into the process; the result is null when no loaded
// library provides it.
template <typename Fn> Fn optionalEntry(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
}

// Modes are found by listing them: fakenect's own mode search aborts the
// process for any depth format but the raw 11-bit one.
freenect_frame_mode findDepthMode(freenect_depth_format format) {
    const int count = freenect_get_depth_mode_count();
    for (int i = 0; i < count; ++i) {
        const freenect_frame_mode mode = freenect_get_depth_mode(i);
        if (mode.is_valid && mode.resolution == FREENECT_RESOLUTION_MEDIUM &&
            mode.depth_format == format) {
            return mode;
        }
    }
    // A zeroed mode has is_valid false, which callers take as no match.
    return freenect_frame_mode{};
}

freenect_frame_mode findVideoMode(freenect_video_format format) {
    const int count = freenect_get_video_mode_count();
    for (int i = 0; i < count; ++i) {
        const freenect_frame_mode mode = freenect_get_video_mode(i);
        if (mode.is_valid && mode.resolution == FREENECT_RESOLUTION_MEDIUM &&
            mode.video_format == format) {
            return mode;
        }
    }
    return freenect_frame_mode{};
}

class FreenectDevice : public ofxKinectDevice {
public:
    FreenectDevice(freenect_context* context, freenect_device* device)
        : context_(context), device_(device) {
        // The static callbacks below recover this object from the device's user pointer, so it
        // must be set before any stream starts.
        freenect_set_user(device_, this);
    }
    ~FreenectDevice() override { close(); }
    FreenectDevice(const FreenectDevice&) = delete;
    FreenectDevice& operator=(const FreenectDevice&) = delete;

    bool startStreams(const ofxKinectStreamSettings& settings, ofxKinectFrameSink* sink) override {
        sink_ = sink;
        bool started = startDepth(settings.registration);
        if (settings.video) {
            // startVideo runs before the && so video is tried even when depth failed; the result
            // is true only if both started.
            started = startVideo(settings.infrared) && started;
        }
        return started;
    }

    void stopStreams() override {
        if (depthRunning_) {
            freenect_stop_depth(device_);
            depthRunning_ = false;
        }
        if (videoRunning_) {
            freenect_stop_video(device_);
            videoRunning_ = false;
        }
    }

    bool processEvents(int timeoutMs) override {
        timeval timeout{};
        timeout.tv_sec = timeoutMs / 1000;
        // For example, 1500 ms becomes 1 s and 500000 µs.
        timeout.tv_usec = (timeoutMs % 1000) * 1000;
        // Only a negative result counts as failure.
        return freenect_process_events_timeout(context_, &timeout) >= 0;
    }

    void updateTiltState() override { freenect_update_tilt_state(device_); }
    void setTiltAngle(double degrees) override { freenect_set_tilt_degs(device_, degrees); }
    void setLed(ofxKinectLed colour) override {
        // The cast holds because ofxKinectLed uses libfreenect's numbering.
        freenect_set_led(device_, static_cast<freenect_led_options>(colour));
    }

    void close() override {
        if (device_ != nullptr) {
            stopStreams();
            freenect_close_device(device_);
            // Nulling the handle makes a second close, such as the destructor's after an explicit
            // close, do nothing.
            device_ = nullptr;
        }
    }

private:
    bool startDepth(bool registration) {
        freenect_frame_mode mode{};
        // Tried in this order; the first format with a valid medium-resolution mode wins.
        const freenect_depth_format preferred[] = {FREENECT_DEPTH_REGISTERED, FREENECT_DEPTH_MM,
                                                   FREENECT_DEPTH_11BIT};
        for (const freenect_depth_format format : preferred) {
            // Registered depth is taken only when asked for; otherwise millimetres are preferred,
            // and raw 11-bit is the last resort.
            if (format == FREENECT_DEPTH_REGISTERED && !registration) {
                continue;
            }
            mode = findDepthMode(format);
            if (mode.is_valid) {
                break;
            }
        }
        if (!mode.is_valid || freenect_set_depth_mode(device_, mode) < 0) {
            return false;
        }
        // Set before the callback is registered and the stream started, since depthArrived reads
        // it for every frame.
        depthFormat_ = mode.depth_format == FREENECT_DEPTH_11BIT
                           ? ofxKinectDepthFormat::Raw11Bit
                           : ofxKinectDepthFormat::Millimetres;
        freenect_set_depth_callback(device_, &FreenectDevice::depthArrived);
        depthRunning_ = freenect_start_depth(device_) >= 0;
        return depthRunning_;
    }

    bool startVideo(bool infrared) {
        freenect_frame_mode mode{};
        if (infrared) {
            // Infrared is tried only when asked for; without an infrared mode the stream falls
            // back to colour.
            mode = findVideoMode(FREENECT_VIDEO_IR_8BIT);
        }
        if (!mode.is_valid) {
            mode = findVideoMode(FREENECT_VIDEO_RGB);
        }
        if (!mode.is_valid || freenect_set_video_mode(device_, mode) < 0) {
            return false;
        }
        infraredVideo_ = mode.video_format == FREENECT_VIDEO_IR_8BIT;
        if (infraredVideo_) {
            // The scratch buffer for widening grey to RGB is allocated once here rather than in
            // each callback.
            rgb_.assign(OFX_KINECT_PIXELS * 3, 0);
        }
        freenect_set_video_callback(device_, &FreenectDevice::videoArrived);
        videoRunning_ = freenect_start_video(device_) >= 0;
        return videoRunning_;
    }

    static void depthArrived(freenect_device* device, void* data, uint32_t /*timestamp*/) {
        auto* self = static_cast<FreenectDevice*>(freenect_get_user(device));
        // The frame store copies the library's buffer as it is and converts
        // raw depths on the main thread, where each new frame is taken.
        self->sink_->depthFrameReceived(data, self->depthFormat_);
    }

    static void videoArrived(freenect_device* device, void* data, uint32_t /*timestamp*/) {
        auto* self = static_cast<FreenectDevice*>(freenect_get_user(device));
        const auto* pixels = static_cast<const uint8_t*>(data);
        if (self->infraredVideo_) {
            // The infrared picture is 640 x 488 grey; its top 480 rows are kept.
            for (int i = 0; i < OFX_KINECT_PIXELS; ++i) {
                // Each grey byte is written to all three channels, so grey 128 becomes the triplet
                // 128, 128, 128.
                std::fill_n(self->rgb_.begin() + i * 3, 3, pixels[i]);
            }
            // The sink then reads the widened copy, not the library's buffer.
            pixels = self->rgb_.data();
        }
        self->sink_->videoFrameReceived(pixels);
    }

    freenect_context* context_;
    freenect_device* device_;
    ofxKinectFrameSink* sink_ = nullptr;
    bool depthRunning_ = false;
    bool videoRunning_ = false;
    ofxKinectDepthFormat depthFormat_ = ofxKinectDepthFormat::Millimetres;
    bool infraredVideo_ = false;
    std::vector<uint8_t> rgb_;
};

} // namespace

ofxKinectFreenectBackend::~ofxKinectFreenectBackend() {
    shutdownContext();
}

bool ofxKinectFreenectBackend::initContext() {
    // An existing context is kept, so repeated calls do nothing more.
    if (context_ != nullptr) {
        return true;
    }
    freenect_context* context = nullptr;
    if (freenect_init(&context, nullptr) < 0 || context == nullptr) {
        return false;
    }
    // The audio part needs firmware uploaded and is not used.
    freenect_select_subdevices(context, static_cast<freenect_device_flags>(FREENECT_DEVICE_MOTOR |
                                                                           FREENECT_DEVICE_CAMERA));
    context_ = context;
    return true;
}

void ofxKinectFreenectBackend::shutdownContext() {
    // Nulling the context makes a repeated call, such as the destructor's, do nothing.
    if (context_ != nullptr) {
        freenect_shutdown(context_);
        context_ = nullptr;
    }
}

std::vector<ofxKinectDeviceInfo> ofxKinectFreenectBackend::listDevices() {
    std::vector<ofxKinectDeviceInfo> devices;
    if (context_ == nullptr) {
        return devices;
    }
    const auto listAttributes = optionalEntry<ListAttributesFn>("freenect_list_device_attributes");
    const auto freeAttributes = optionalEntry<FreeAttributesFn>("freenect_free_device_attributes");
    if (listAttributes != nullptr && freeAttributes != nullptr) {
        freenect_device_attributes* list = nullptr;
        if (listAttributes(context_, &list) >= 0) {
            int index = 0;
            // index counts positions in the library's list and becomes libraryIndex.
            for (auto* item = list; item != nullptr; item = item->next, ++index) {
                // A null serial becomes an empty string, which the context then turns into an
                // index key.
                devices.push_back({index, item->camera_serial ? item->camera_serial : ""});
            }
        }
        // The list is freed whether or not listing succeeded, as long as one came back.
        if (list != nullptr) {
            freeAttributes(list);
        }
        return devices;
    }
    // Without serial numbers the library's index order stands in for them.
    const int count = freenect_num_devices(context_);
    // Indices 0 to count - 1 with empty serials, so callers fall back to index keys and index
    // order.
    for (int index = 0; index < count; ++index) {
        devices.push_back({index, ""});
    }
    return devices;
}

std::unique_ptr<ofxKinectDevice>
ofxKinectFreenectBackend::openDevice(const ofxKinectDeviceInfo& info) {
    if (context_ == nullptr) {
        return nullptr;
    }
    freenect_device* device = nullptr;
    // A known serial opens that exact camera; without one, the library index is used.
    const int result =
        info.serial.empty()
            ? freenect_open_device(context_, &device, info.libraryIndex)
            : freenect_open_device_by_camera_serial(context_, &device, info.serial.c_str());
    if (result < 0 || device == nullptr) {
        return nullptr;
    }
    // The device keeps the context pointer for processEvents, so the context must outlive it.
    return std::make_unique<FreenectDevice>(context_, device);
}
