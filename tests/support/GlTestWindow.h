#pragma once

#include "ofTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gktest {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Opens, once per process, a 1024x768 double-buffered RGBA window with alpha
// and depth on the (virtual) display and initialises GLEW; then clears the
// back buffer to `clear` and applies the platform's default screen set-up,
// so drawing uses window pixels with the origin top left.
void beginGlFrame(const ofColor& clear = ofColor(0, 0, 0, 255));

// Reads the back buffer at window pixel (x, y), origin top left.
ofColor readPixel(int x, int y);

// The whole back buffer, RGBA, rows from the top.
std::vector<unsigned char> readFrame();

// Writes the back buffer as a PNG, for looking at what a test drew.
void saveFramePng(const std::string& path);

// Base fixture for tests that draw and read pixels back.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override { beginGlFrame(); }
};

} // namespace gktest
