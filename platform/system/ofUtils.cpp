#include "ofUtils.h"

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point clockStart = Clock::now();
} // namespace

std::string ofToDataPath(const std::string& name) {
    if (!name.empty() && name[0] == '/') {
        return name;
    }
    return "data/" + name;
}

uint64_t ofGetElapsedTimeMillis() {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - clockStart).count());
}

float ofGetElapsedTimef() {
    return std::chrono::duration<float>(Clock::now() - clockStart).count();
}

void ofResetElapsedTimeCounter() {
    clockStart = Clock::now();
}

uint64_t ofGetSystemTimeMillis() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count());
}

namespace {
uint64_t frameNumber = 0;
}

uint64_t ofGetFrameNum() {
    return frameNumber;
}

void ofIncrementFrameNum() {
    ++frameNumber;
}
