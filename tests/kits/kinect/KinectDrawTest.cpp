/*
 * Draws the kit's depth and colour images into a GL frame and reads pixels back to check
 * placement, scaling and tint. The fixture's fake camera takes pushed frames and update makes them
 * current. drawDepth and draw then put them on screen with the current colour applied. Pixels just
 * past each rectangle's edges must stay black, and a later frame must replace what was drawn
 * before.
 */
#include "GlTestWindow.h"
#include "KinectTestSupport.h"
#include "ofGraphics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace kinecttest;
using gktest::readPixel;

// Uses the fake-camera fixture unchanged and only groups the drawing cases.
class KinectDrawTest : public FakeKinectTest {};

TEST_F(KinectDrawTest, ImagesAreDrawnStretchedAndTinted) {
    ofxKinect kinect;
    // Initialised before any drawing: textures are made at the first draw.
    ASSERT_TRUE(kinect.init());
    ASSERT_TRUE(kinect.open());
    std::vector<uint16_t> depth(OFX_KINECT_PIXELS, 0);
    for (int y = 0; y < OFX_KINECT_HEIGHT; ++y) {
        for (int x = 0; x < OFX_KINECT_WIDTH / 2; ++x) {
            // 400 mm lies in the range the grey table maps to 255. The right half stays at 0 mm,
            // which maps to black.
            depth[y * OFX_KINECT_WIDTH + x] = 400; // left half near: white
        }
    }
    std::vector<uint8_t> rgb(OFX_KINECT_PIXELS * 3);
    for (int i = 0; i < OFX_KINECT_PIXELS; ++i) {
        rgb[i * 3] = 0;
        rgb[i * 3 + 1] = 200;
        rgb[i * 3 + 2] = 100;
    }
    ASSERT_TRUE(fake->pushDepthFrame(depth.data()));
    ASSERT_TRUE(fake->pushVideoFrame(rgb.data()));
    kinect.update();

    gktest::beginGlFrame();
    ofSetColor(255, 0, 0);
    // 320x240 at (100,200) is the 640x480 image at half size, so the white left half covers x from
    // 100 to 259.
    kinect.drawDepth(100, 200, 320, 240);
    ofSetColor(255, 255, 255);
    kinect.draw(500, 200, 64, 48);
    gktest::saveFramePng("kinect_draw.png");

    // White depth times a red tint gives pure red.
    EXPECT_EQ(readPixel(110, 210), ofColor(255, 0, 0, 255)); // near, tinted red
    // (410,430) falls in the right half of the depth image, where zero depth draws black.
    EXPECT_EQ(readPixel(410, 430).r, 0);                     // no reading
    EXPECT_EQ(readPixel(99, 210).r, 0);                      // left of the rectangle
    EXPECT_EQ(readPixel(110, 199).r, 0);                     // above it
    // Inside the 64x48 colour rectangle. The green and blue must come within one of the pushed 200
    // and 100.
    const ofColor video = readPixel(530, 220);
    EXPECT_NEAR(video.g, 200, 1);
    EXPECT_NEAR(video.b, 100, 1);
    // x=564 is the first column past 500+64, and y=248 is the first row past 200+48.
    EXPECT_EQ(readPixel(564, 220).g, 0); // right of the rectangle
    EXPECT_EQ(readPixel(530, 248).g, 0); // below it

    // A later frame replaces the picture.
    std::vector<uint16_t> far(OFX_KINECT_PIXELS, 5000);
    ASSERT_TRUE(fake->pushDepthFrame(far.data()));
    kinect.update();
    gktest::beginGlFrame();
    ofSetColor(255, 255, 255);
    kinect.drawDepth(100, 200, 320, 240);
    // 5000 mm maps to grey 0, so black here shows the new frame replaced the near one.
    EXPECT_EQ(readPixel(110, 210).r, 0);
}

TEST_F(KinectDrawTest, WithoutTexturesNothingIsDrawn) {
    ofxKinect kinect;
    // Same path as above but with this init, after which neither draw may put anything on screen.
    ASSERT_TRUE(kinect.init(false, true, false));
    ASSERT_TRUE(kinect.open());
    const auto near = depthFrame(400);
    ASSERT_TRUE(fake->pushDepthFrame(near.data()));
    kinect.update();
    gktest::beginGlFrame();
    ofSetColor(255, 255, 255);
    kinect.drawDepth(0, 0, 100, 100);
    kinect.draw(0, 0, 100, 100);
    // Black at the centre shows neither image was drawn, though a near frame is current.
    EXPECT_EQ(readPixel(50, 50), ofColor(0, 0, 0, 255));
}

} // namespace
