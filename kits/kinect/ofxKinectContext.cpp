/*
 * Keeps the shared device-library context behind one mutex. acquire() and release() count camera
 * objects, initialising the installed backend for the first and shutting it down after the last.
 * active_ pins the backend in use, so a later setBackend only affects the next initialisation.
 * Device listing and opening copy active_ under the lock and then call the backend outside it.
 */
#include "ofxKinectContext.h"

#include "ofUtils.h"
#include "ofxKinectFreenectBackend.h"

#include <algorithm>

ofxKinectContext& ofxKinectContext::instance() {
    // Never destroyed: camera objects owned by other static objects may be
    // destroyed after this one would be at process exit.
    static auto* context = new ofxKinectContext();
    return *context;
}

void ofxKinectContext::setBackend(std::shared_ptr<ofxKinectBackend> backend) {
    std::lock_guard<std::mutex> guard(lock_);
    installed_ = std::move(backend);
}

void ofxKinectContext::setClock(std::function<uint64_t()> millis) {
    std::lock_guard<std::mutex> guard(lock_);
    clock_ = std::move(millis);
}

uint64_t ofxKinectContext::nowMillis() const {
    std::function<uint64_t()> clock;
    {
        std::lock_guard<std::mutex> guard(lock_);
        clock = clock_;
    }
    // Copying the function first lets the clock run without the lock held.
    return clock ? clock() : ofGetElapsedTimeMillis();
}

bool ofxKinectContext::acquire() {
    std::lock_guard<std::mutex> guard(lock_);
    if (references_ == 0) {
        if (!installed_) {
            installed_ = std::make_shared<ofxKinectFreenectBackend>();
        }
        // A failed initialisation leaves references_ at zero, so the next acquire tries again from
        // the start.
        if (!installed_->initContext()) {
            return false;
        }
        active_ = installed_;
        // A fresh context starts with no devices held.
        held_.clear();
    }
    ++references_;
    return true;
}

void ofxKinectContext::release() {
    std::lock_guard<std::mutex> guard(lock_);
    // An unmatched release does nothing rather than driving the count below zero.
    if (references_ == 0) {
        return;
    }
    if (--references_ == 0) {
        active_->shutdownContext();
        active_.reset();
        held_.clear();
    }
}

std::vector<ofxKinectDeviceInfo> ofxKinectContext::listDevicesBySerial() {
    std::shared_ptr<ofxKinectBackend> backend;
    {
        std::lock_guard<std::mutex> guard(lock_);
        backend = active_;
    }
    if (!backend) {
        return {};
    }
    auto devices = backend->listDevices();
    // stable_sort keeps the library's order among equal serials, so a backend with no serial
    // numbers (all empty) keeps its index order.
    std::stable_sort(devices.begin(), devices.end(),
                     [](const ofxKinectDeviceInfo& a, const ofxKinectDeviceInfo& b) {
                         return a.serial < b.serial;
                     });
    return devices;
}

bool ofxKinectContext::isHeld(const ofxKinectDeviceInfo& info) const {
    std::lock_guard<std::mutex> guard(lock_);
    return held_.count(keyOf(info)) != 0;
}

std::unique_ptr<ofxKinectDevice> ofxKinectContext::openDevice(const ofxKinectDeviceInfo& info) {
    std::shared_ptr<ofxKinectBackend> backend;
    {
        std::lock_guard<std::mutex> guard(lock_);
        backend = active_;
    }
    return backend ? backend->openDevice(info) : nullptr;
}

void ofxKinectContext::hold(const ofxKinectDeviceInfo& info) {
    std::lock_guard<std::mutex> guard(lock_);
    held_.insert(keyOf(info));
}

void ofxKinectContext::forget(const ofxKinectDeviceInfo& info) {
    std::lock_guard<std::mutex> guard(lock_);
    held_.erase(keyOf(info));
}

// For example, no serial at library index 2 gives the key "#2".
std::string ofxKinectContext::keyOf(const ofxKinectDeviceInfo& info) {
    // Without serial numbers the library's index is all that tells devices apart.
    return info.serial.empty() ? "#" + std::to_string(info.libraryIndex) : info.serial;
}
