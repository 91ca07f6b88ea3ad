/*
 * Shared helpers for the Kinect tests: a substring counter for captured logs, a uniform depth
 * frame, and a fixture that installs a fake device backend and a clock driven by the test. SetUp
 * installs both before each test body, and TearDown hands nullptr to both so the real ones are
 * used again.
 */
#pragma once

#include "OutputCapture.h"
#include "ofxKinect.h"
#include "ofxKinectFakeBackend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kinecttest {

using Log = ofxKinectFakeBackend::DeviceLog;
using gktest::CapturedOutput;
using gktest::captureOutput;

inline int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    // Each search resumes one character past the last match, so overlapping occurrences count:
    // "aa" occurs twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

inline std::vector<uint16_t> depthFrame(uint16_t millimetres) {
    return std::vector<uint16_t>(OFX_KINECT_PIXELS, millimetres);
}

// Installs a fake device layer and a hand-driven clock for one test, and
// puts libfreenect and the platform's clock back afterwards.
class FakeKinectTest : public testing::Test {
protected:
    void install(std::vector<std::string> serials) {
        fake = std::make_shared<ofxKinectFakeBackend>(std::move(serials));
        ofxKinect::setBackend(fake);
        // The clock reads the atomic `now` on every call, so a test sets the time by assigning to
        // `now`, and a reader on another thread never sees a torn value.
        ofxKinect::setClock([this] { return now.load(); });
    }
    void SetUp() override { install({"A01"}); }
    void TearDown() override {
        ofxKinect::setBackend(nullptr);
        ofxKinect::setClock(nullptr);
    }

    std::shared_ptr<ofxKinectFakeBackend> fake;
    std::atomic<uint64_t> now{0};
};

} // namespace kinecttest
