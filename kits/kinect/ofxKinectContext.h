#pragma once

#include "ofxKinectBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The process-wide side of the kit: the one device-library context that all
// camera objects share (initialised by the first object that needs it and
// shut down when the last one lets go), the devices held by camera objects,
// the installed backend and the clock the reconnection runs on.
class ofxKinectContext {
public:
    static ofxKinectContext& instance();

    // Used by the next context initialisation; null restores libfreenect.
    void setBackend(std::shared_ptr<ofxKinectBackend> backend);
    // Null restores the platform's elapsed-time clock.
    void setClock(std::function<uint64_t()> millis);
    uint64_t nowMillis() const;

    // Takes one reference on the context, initialising it for the first.
    bool acquire();
    void release();

    // The connected cameras ordered by serial number.
    std::vector<ofxKinectDeviceInfo> listDevicesBySerial();
    bool isHeld(const ofxKinectDeviceInfo& info) const;
    std::unique_ptr<ofxKinectDevice> openDevice(const ofxKinectDeviceInfo& info);
    void hold(const ofxKinectDeviceInfo& info);
    void forget(const ofxKinectDeviceInfo& info);

private:
    ofxKinectContext() = default;
    static std::string keyOf(const ofxKinectDeviceInfo& info);

    mutable std::mutex lock_;
    std::shared_ptr<ofxKinectBackend> installed_;
    std::shared_ptr<ofxKinectBackend> active_;
    int references_ = 0;
    std::set<std::string> held_;
    std::function<uint64_t()> clock_;
};
