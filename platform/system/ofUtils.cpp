/*
 * Maps names into the data folder and keeps process-wide time and frame counters. The elapsed
 * clock starts during static initialisation and restarts on ofResetElapsedTimeCounter.
 */
#include "ofUtils.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point clockStart = Clock::now();
} // namespace

std::string ofToDataPath(const std::string& name, bool absolute) {
    if (!name.empty() && name[0] == '/') {
        return name;
    }
    // "font.ttf" becomes "data/font.ttf". With `absolute` and working directory /work, it becomes
    // "/work/data/font.ttf"; lexically_normal folds steps such as "x/../".
    const std::string relative = "data/" + name;
    if (!absolute) {
        return relative;
    }
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(relative, error);
    return error ? relative : full.lexically_normal().string();
}

uint64_t ofGetElapsedTimeMillis() {
    // steady_clock never goes backwards when the wall clock is changed, unlike the system clock
    // used by ofGetSystemTimeMillis.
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
