/*
 * Implements a fake device layer in which the backend and every device it opens share one state
 * block through a shared pointer, guarded by a single mutex. Devices record each call into a
 * per-serial log and register their frame sink when streams start. Pushes find open devices in
 * those logs and hand the frame to their sinks on the caller's thread. A condition variable is
 * notified on open, stream start, capture turns and close, so push and waitForTurns can wait for
 * the capture thread. Logs stay after a device closes.
 */
#include "ofxKinectFakeBackend.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace {
constexpr auto kStreamStartWait = std::chrono::seconds(2);

std::string ledName(ofxKinectLed colour) {
    switch (colour) {
    case ofxKinectLed::Off:
        return "led off";
    case ofxKinectLed::Green:
        return "led green";
    case ofxKinectLed::Red:
        return "led red";
    case ofxKinectLed::Yellow:
        return "led yellow";
    }
    // Reached only for a value outside the four named colours.
    return "led ?";
}
} // namespace

struct ofxKinectFakeBackend::Shared {
    mutable std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> serials;
    // Read with operator[] in openDevice, so an unlisted serial reads as false and gains an entry.
    std::map<std::string, bool> openFails;
    std::map<std::string, DeviceLog> logs;
    // Raw pointers owned elsewhere; an entry exists only from startStreams until stopStreams or
    // close.
    std::map<std::string, ofxKinectFrameSink*> sinks;
    bool initFails = false;
    bool active = false;
    int inits = 0;
};

class ofxKinectFakeBackend::Device : public ofxKinectDevice {
public:
    Device(std::shared_ptr<Shared> shared, std::string serial)
        : shared_(std::move(shared)), serial_(std::move(serial)) {}
    // Destroying a device logs a close unless close was already called.
    ~Device() override { close(); }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    bool startStreams(const ofxKinectStreamSettings& settings, ofxKinectFrameSink* sink) override {
        std::lock_guard<std::mutex> guard(shared_->lock);
        DeviceLog& log = shared_->logs[serial_];
        log.settings = settings;
        log.streamsStarted = true;
        log.depthStreaming = true;
        // Depth always streams once started; video follows the settings.
        log.videoStreaming = settings.video;
        log.calls.push_back("start streams");
        shared_->sinks[serial_] = sink;
        // Wakes a push that is waiting for this device's streams to start.
        shared_->changed.notify_all();
        return true;
    }

    void stopStreams() override {
        std::lock_guard<std::mutex> guard(shared_->lock);
        DeviceLog& log = shared_->logs[serial_];
        log.depthStreaming = false;
        log.videoStreaming = false;
        log.calls.push_back("stop streams");
        // streamsStarted stays true, so a later push does not wait again and, with the sink gone,
        // delivers nothing here.
        shared_->sinks.erase(serial_);
    }

    bool processEvents(int timeoutMs) override {
        {
            std::lock_guard<std::mutex> guard(shared_->lock);
            // The turn is counted and announced before the sleep, and the lock is released first,
            // so waiting tests and pushes are not held up for the timeout.
            ++shared_->logs[serial_].turns;
            shared_->changed.notify_all();
        }
        // A device without frames of its own waits out the timeout, as
        // libfreenect does.
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return true;
    }

    void updateTiltState() override {}

    void setTiltAngle(double degrees) override {
        std::lock_guard<std::mutex> guard(shared_->lock);
        DeviceLog& log = shared_->logs[serial_];
        log.tilts.push_back(degrees);
        char call[32];
        // %g prints 30.0 as 30, which gives the "tilt 30" form in the calls log.
        std::snprintf(call, sizeof call, "tilt %g", degrees);
        log.calls.push_back(call);
    }

    void setLed(ofxKinectLed colour) override {
        std::lock_guard<std::mutex> guard(shared_->lock);
        DeviceLog& log = shared_->logs[serial_];
        log.leds.push_back(colour);
        log.calls.push_back(ledName(colour));
    }

    void close() override {
        // closed_ lets an explicit close followed by the destructor log only one close.
        if (closed_) {
            return;
        }
        closed_ = true;
        std::lock_guard<std::mutex> guard(shared_->lock);
        DeviceLog& log = shared_->logs[serial_];
        log.open = false;
        log.streamsStarted = false;
        log.depthStreaming = false;
        log.videoStreaming = false;
        log.calls.push_back("close");
        shared_->sinks.erase(serial_);
        shared_->changed.notify_all();
    }

private:
    std::shared_ptr<Shared> shared_;
    std::string serial_;
    bool closed_ = false;
};

ofxKinectFakeBackend::ofxKinectFakeBackend(int count) : shared_(std::make_shared<Shared>()) {
    for (int i = 0; i < count; ++i) {
        // A count of zero or less lists no cameras.
        shared_->serials.push_back("FAKE" + std::to_string(i));
    }
}

ofxKinectFakeBackend::ofxKinectFakeBackend(std::vector<std::string> serials)
    : shared_(std::make_shared<Shared>()) {
    shared_->serials = std::move(serials);
}

ofxKinectFakeBackend::~ofxKinectFakeBackend() = default;

void ofxKinectFakeBackend::setDevices(std::vector<std::string> serials) {
    std::lock_guard<std::mutex> guard(shared_->lock);
    // Devices already open stay open and keep their logs; only later listings and opens see the
    // new set.
    shared_->serials = std::move(serials);
}

void ofxKinectFakeBackend::setInitFails(bool fails) {
    std::lock_guard<std::mutex> guard(shared_->lock);
    shared_->initFails = fails;
}

void ofxKinectFakeBackend::setOpenFails(const std::string& serial, bool fails) {
    std::lock_guard<std::mutex> guard(shared_->lock);
    shared_->openFails[serial] = fails;
}

template <typename Deliver>
bool ofxKinectFakeBackend::push(const std::string& serial, bool video, Deliver deliver) {
    std::unique_lock<std::mutex> guard(shared_->lock);
    // Recomputed on each use, because waiting releases the lock and devices may open or close
    // meanwhile.
    auto targets = [&] {
        std::vector<std::string> names;
        for (const auto& [name, log] : shared_->logs) {
            if (log.open && (serial.empty() || serial == name)) {
                names.push_back(name);
            }
        }
        return names;
    };
    // A capture thread that was just started may not have started its
    // streams yet; the frame is meant for it all the same.
    shared_->changed.wait_for(guard, kStreamStartWait, [&] {
        for (const auto& name : targets()) {
            if (!shared_->logs[name].streamsStarted) {
                return false;
            }
        }
        return true;
    });
    bool delivered = false;
    for (const auto& name : targets()) {
        const DeviceLog& log = shared_->logs[name];
        const auto sink = shared_->sinks.find(name);
        // A video push skips a device started without video: with two open devices, one of them
        // without video, an empty serial delivers to the other only.
        if (sink != shared_->sinks.end() && (video ? log.videoStreaming : log.depthStreaming)) {
            // The lock is still held while the sink runs, so a sink that called back into this
            // backend on the same thread would lock the mutex a second time.
            deliver(*sink->second);
            delivered = true;
        }
    }
    return delivered;
}

bool ofxKinectFakeBackend::pushDepthFrame(const uint16_t* millimetres, const std::string& serial) {
    return push(serial, false, [&](ofxKinectFrameSink& sink) {
        sink.depthFrameReceived(millimetres, ofxKinectDepthFormat::Millimetres);
    });
}

bool ofxKinectFakeBackend::pushRawDepthFrame(const uint16_t* raw, const std::string& serial) {
    return push(serial, false, [&](ofxKinectFrameSink& sink) {
        sink.depthFrameReceived(raw, ofxKinectDepthFormat::Raw11Bit);
    });
}

bool ofxKinectFakeBackend::pushVideoFrame(const uint8_t* rgb, const std::string& serial) {
    return push(serial, true, [&](ofxKinectFrameSink& sink) { sink.videoFrameReceived(rgb); });
}

bool ofxKinectFakeBackend::waitForTurns(const std::string& serial, int turns, int timeoutMs) {
    std::unique_lock<std::mutex> guard(shared_->lock);
    // Counts from the turns seen now: with 7 turns done and turns = 2, it waits for 9. An unknown
    // serial gains a closed log here, so the wait ends at once with false.
    const int target = shared_->logs[serial].turns + turns;
    shared_->changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] {
        const DeviceLog& log = shared_->logs[serial];
        return !log.open || log.turns >= target;
    });
    const DeviceLog& log = shared_->logs[serial];
    return log.open && log.turns >= target;
}

ofxKinectFakeBackend::DeviceLog ofxKinectFakeBackend::deviceLog(const std::string& serial) const {
    std::lock_guard<std::mutex> guard(shared_->lock);
    const auto log = shared_->logs.find(serial);
    // find rather than operator[], so asking about an unknown serial adds no entry and returns an
    // empty log.
    return log == shared_->logs.end() ? DeviceLog{} : log->second;
}

int ofxKinectFakeBackend::contextInits() const {
    std::lock_guard<std::mutex> guard(shared_->lock);
    return shared_->inits;
}

bool ofxKinectFakeBackend::contextActive() const {
    std::lock_guard<std::mutex> guard(shared_->lock);
    return shared_->active;
}

bool ofxKinectFakeBackend::initContext() {
    std::lock_guard<std::mutex> guard(shared_->lock);
    // A failed init neither counts nor activates the context.
    if (shared_->initFails) {
        return false;
    }
    ++shared_->inits;
    shared_->active = true;
    return true;
}

void ofxKinectFakeBackend::shutdownContext() {
    std::lock_guard<std::mutex> guard(shared_->lock);
    shared_->active = false;
}

std::vector<ofxKinectDeviceInfo> ofxKinectFakeBackend::listDevices() {
    std::lock_guard<std::mutex> guard(shared_->lock);
    std::vector<ofxKinectDeviceInfo> devices;
    for (size_t i = 0; i < shared_->serials.size(); ++i) {
        // The device index is the serial's position in the current list.
        devices.push_back({static_cast<int>(i), shared_->serials[i]});
    }
    return devices;
}

std::unique_ptr<ofxKinectDevice> ofxKinectFakeBackend::openDevice(const ofxKinectDeviceInfo& info) {
    std::lock_guard<std::mutex> guard(shared_->lock);
    const bool connected = std::find(shared_->serials.begin(), shared_->serials.end(),
                                     info.serial) != shared_->serials.end();
    // Opening fails without an active context, for a serial that is no longer listed, when told to
    // fail, or (below) when the serial is already open.
    if (!shared_->active || !connected || shared_->openFails[info.serial]) {
        return nullptr;
    }
    DeviceLog& log = shared_->logs[info.serial];
    if (log.open) {
        return nullptr;
    }
    log.open = true;
    ++log.opens;
    log.calls.push_back("open");
    // Reset so that a push after reopening waits for the new capture thread's streams.
    log.streamsStarted = false;
    shared_->changed.notify_all();
    return std::make_unique<Device>(shared_, info.serial);
}
