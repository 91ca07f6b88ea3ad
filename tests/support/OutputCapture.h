#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace gktest {

// What an action wrote to standard output and standard error, through C's
// streams or C++'s (the capture is at the file descriptors).
struct CapturedOutput {
    std::string out;
    std::string err;
};

template <typename Action> CapturedOutput captureOutput(Action&& action) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    action();
    CapturedOutput captured;
    captured.out = testing::internal::GetCapturedStdout();
    captured.err = testing::internal::GetCapturedStderr();
    return captured;
}

template <typename Action> std::string captureStdout(Action&& action) {
    testing::internal::CaptureStdout();
    action();
    return testing::internal::GetCapturedStdout();
}

template <typename Action> std::string captureStderr(Action&& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

// What an action wrote through std::cout alone: the game's own lines, without
// the log lines that the camera's thread may write to the same descriptor
// meanwhile.
template <typename Action> std::string captureCout(Action&& action) {
    std::ostringstream written;
    std::streambuf* previous = std::cout.rdbuf(written.rdbuf());
    action();
    std::cout.rdbuf(previous);
    return written.str();
}

} // namespace gktest
