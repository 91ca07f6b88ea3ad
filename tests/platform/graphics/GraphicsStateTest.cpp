/*
 * Checks the platform's immediate-mode drawing in the GL test window by reading pixels back after
 * each call. It covers the forms of ofSetColor and its clamping, rectangles in corner and centre
 * mode, alpha blending, filled circles, and textures stretched and tinted by the current colour.
 * It also covers a texture beyond the GL size limit, which is left unallocated and draws nothing.
 */
#include "GlTestWindow.h"
#include "ofGraphics.h"
#include "ofTexture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using gktest::GlTest;
using gktest::readPixel;

TEST_F(GlTest, SetColorForms) {
    ofSetColor(10, 20, 30);
    EXPECT_EQ(ofGetColor(), ofColor(10, 20, 30, 255));
    ofSetColor(10, 20, 30, 40);
    EXPECT_EQ(ofGetColor(), ofColor(10, 20, 30, 40));
    ofSetColor(77);
    EXPECT_EQ(ofGetColor(), ofColor(77, 77, 77, 255));

    testing::internal::CaptureStdout();
    // A level above 255 logs to stdout and is clamped to 255.
    ofSetColor(300);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("above 255"), std::string::npos);
    EXPECT_EQ(ofGetColor(), ofColor(255, 255, 255, 255));
}

TEST_F(GlTest, FilledRectCoversCornerToCornerInWindowPixels) {
    ofSetColor(255, 0, 0);
    // Window pixels with y growing downwards: the rectangle covers x 100 to 109 and y 200 to 219,
    // and the pixels just past each edge stay unlit.
    ofRect(100, 200, 10, 20);
    EXPECT_EQ(readPixel(100, 200), ofColor(255, 0, 0, 255));
    EXPECT_EQ(readPixel(109, 219), ofColor(255, 0, 0, 255));
    EXPECT_EQ(readPixel(99, 200).r, 0);
    EXPECT_EQ(readPixel(110, 200).r, 0);
    EXPECT_EQ(readPixel(100, 199).r, 0);
    EXPECT_EQ(readPixel(100, 220).r, 0);
}

TEST_F(GlTest, CentreModeAndTranslucentBlend) {
    ofSetRectMode(OF_RECTMODE_CENTER);
    ofSetColor(0, 255, 0);
    // Centred at 50, 50, the 20 x 20 square spans 40 to 59.
    ofRect(50, 50, 20, 20);
    ofSetRectMode(OF_RECTMODE_CORNER);
    EXPECT_EQ(readPixel(40, 40).g, 255);
    EXPECT_EQ(readPixel(39, 40).g, 0);

    ofEnableAlphaBlending();
    ofSetColor(255, 255, 255, 128);
    ofRect(0, 0, 100, 100);
    ofDisableAlphaBlending();
    const ofColor mixed = readPixel(45, 45);
    // White at alpha 128 over green: red is about 255 x 128/255 = 128, while green stays 255. Over
    // black, green is about 128.
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.g, 255, 1);
    const ofColor overBlack = readPixel(90, 90);
    EXPECT_NEAR(overBlack.g, 128, 2);
}

TEST_F(GlTest, CircleIsFilledAroundItsCentre) {
    ofSetColor(0, 0, 255);
    ofCircle(300, 300, 25);
    EXPECT_EQ(readPixel(300, 300).b, 255);
    // 23 pixels from the centre lies inside the radius of 25, and 27 lies outside. The diagonal
    // offset (18, 18) is about 25.5 away, just outside.
    EXPECT_EQ(readPixel(300, 323).b, 255);
    EXPECT_EQ(readPixel(300, 327).b, 0);
    EXPECT_EQ(readPixel(318, 318).b, 0);
}

TEST_F(GlTest, TextureIsStretchedAndTinted) {
    const uint8_t grey[4] = {255, 255, 255, 255}; // 2x2 white
    ofTexture texture;
    // One channel per pixel.
    texture.loadData(grey, 2, 2, 1);
    ofSetColor(255, 0, 0);
    texture.draw(200, 100, 40, 20);
    EXPECT_EQ(readPixel(201, 101), ofColor(255, 0, 0, 255));
    // The 40 x 20 texture covers x 200 to 239 and y 100 to 119.
    EXPECT_EQ(readPixel(238, 118), ofColor(255, 0, 0, 255));
    EXPECT_EQ(readPixel(241, 101).r, 0);
    EXPECT_EQ(ofGetColor(), ofColor(255, 0, 0, 255));
}

TEST_F(GlTest, TextureBeyondTheSizeLimitIsLeftCleared) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // Sized for maxSize + 1 RGBA pixels, so both loads read from within it.
    const std::vector<uint8_t> row(static_cast<size_t>(maxSize + 1) * 4, 255);
    ofTexture texture;
    texture.loadData(row.data(), 2, 1, 4);
    ASSERT_TRUE(texture.isAllocated());

    // One pixel wider than the GL limit: the load leaves the texture unallocated at 0 x 0, and
    // drawing it lights nothing.
    texture.loadData(row.data(), maxSize + 1, 1, 4);
    EXPECT_FALSE(texture.isAllocated());
    EXPECT_EQ(texture.getWidth(), 0);
    EXPECT_EQ(texture.getHeight(), 0);
    texture.draw(0, 0, 100, 100);
    EXPECT_EQ(readPixel(50, 50), ofColor(0, 0, 0, 255));
}

} // namespace
