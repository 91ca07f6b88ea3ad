/*
 * Stores and takes share degrees_ and pending_ under one lock, so an angle is taken at most once
 * per request.
 */
#include "ofxKinectTiltRequest.h"

#include <algorithm>
#include <cmath>

bool ofxKinectTiltRequest::request(float degrees) {
    // A NaN would pass through std::clamp unchanged, so it is refused before anything is stored.
    if (std::isnan(degrees)) {
        return false;
    }
    Poco::FastMutex::ScopedLock guard(lock_);
    degrees_ = std::clamp(degrees, kMinDegrees, kMaxDegrees);
    pending_ = true;
    return true;
}

bool ofxKinectTiltRequest::take(float& degrees) {
    Poco::FastMutex::ScopedLock guard(lock_);
    if (!pending_) {
        return false;
    }
    pending_ = false;
    degrees = degrees_;
    return true;
}

float ofxKinectTiltRequest::target() const {
    Poco::FastMutex::ScopedLock guard(lock_);
    return degrees_;
}
