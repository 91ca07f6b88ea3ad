/*
 * Draws ofxCv images and a contour finder into the GL test window, then reads window pixels back
 * to check them. Grey images are stretched to the drawn size and multiplied by the current colour.
 * Their texture is rebuilt only when the kit's own setters, threshold, mirror or assignment change
 * the pixels, or after flagImageChanged. The finder draws its blobs scaled into a rectangle in
 * fixed colours, and leaves the colour, fill, rectangle mode and matrix as it found them.
 */
#include "GlTestWindow.h"
#include "ofGraphics.h"
#include "ofxCvColorImage.h"
#include "ofxCvContourFinder.h"
#include "ofxCvGrayscaleImage.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <vector>

namespace {

using gktest::GlTest;
using gktest::readPixel;

// A tolerance of 2 per channel absorbs rounding in the tint and in texture filtering.
bool near(const ofColor& c, int r, int g, int b) {
    return std::abs(c.r - r) <= 2 && std::abs(c.g - g) <= 2 && std::abs(c.b - b) <= 2;
}

TEST_F(GlTest, GreyImageIsStretchedAndTinted) {
    // Row by row: top left 255, top right 0, bottom left 128, bottom right 255.
    const unsigned char pixels[] = {255, 0, 128, 255};
    ofxCvGrayscaleImage image;
    image.setFromPixels(pixels, 2, 2);
    ofSetColor(255, 128, 0);
    // Each of the 2 x 2 pixels covers 100 x 50 window pixels. The samples sit 2 to 3 pixels in
    // from the corners to stay clear of the filtered seams.
    image.draw(100, 100, 200, 100);
    // Near the corners each quarter shows its own pixel, multiplied by the tint.
    EXPECT_PRED4(near, readPixel(102, 102), 255, 128, 0);
    EXPECT_PRED4(near, readPixel(297, 102), 0, 0, 0);
    // 128 grey times a green tint of 128/255 gives about 64.
    EXPECT_PRED4(near, readPixel(102, 197), 128, 64, 0);
    EXPECT_PRED4(near, readPixel(297, 197), 255, 128, 0);
    // Just outside the drawn rectangle the window stays black.
    EXPECT_PRED4(near, readPixel(99, 150), 0, 0, 0);
    EXPECT_PRED4(near, readPixel(301, 150), 0, 0, 0);
}

TEST_F(GlTest, TextureIsRebuiltOnlyAfterAChange) {
    ofxCvGrayscaleImage image;
    image.allocate(2, 2);
    image.getCvImage().setTo(200);
    image.flagImageChanged();
    // Draws the image at 20 x 20 and returns the red level at its centre.
    auto shown = [&image]() {
        image.draw(0, 0, 20, 20);
        return static_cast<int>(readPixel(10, 10).r);
    };
    ofSetColor(255);
    EXPECT_NEAR(shown(), 200, 1);

    // Written straight through OpenCV: the texture stays until flagged.
    image.getCvImage().setTo(50);
    EXPECT_NEAR(shown(), 200, 1);
    image.flagImageChanged();
    EXPECT_NEAR(shown(), 50, 1);

    const unsigned char grey[] = {100, 100, 100, 100};
    image.setFromPixels(grey, 2, 2);
    EXPECT_NEAR(shown(), 100, 1);

    // Every pixel is 100, above the level 99, so all turn white.
    image.threshold(99);
    EXPECT_NEAR(shown(), 255, 1);

    ofxCvGrayscaleImage other;
    other.allocate(2, 2);
    other.getCvImage().setTo(30);
    image = other;
    EXPECT_NEAR(shown(), 30, 1);

    const unsigned char split[] = {0, 255, 0, 255}; // dark left, bright right
    image.setFromPixels(split, 2, 2);
    image.draw(0, 0, 20, 20);
    EXPECT_NEAR(readPixel(1, 10).r, 0, 1);
    // A horizontal flip moves the bright column to the left.
    image.mirror(false, true);
    image.draw(0, 0, 20, 20);
    EXPECT_NEAR(readPixel(1, 10).r, 255, 1);
}

TEST_F(GlTest, ColourImageDrawsItsRgbPixels) {
    const unsigned char rgb[] = {10, 200, 30};
    ofxCvColorImage image;
    image.setFromPixels(rgb, 1, 1);
    ofSetColor(255);
    image.draw(400, 400, 30, 30);
    EXPECT_PRED4(near, readPixel(415, 415), 10, 200, 30);
}

// Coloured pixels of one window row (or column) between two bounds.
std::vector<int> colouredAlong(bool row, int fixed, int from, int to) {
    std::vector<int> found;
    for (int v = from; v <= to; ++v) {
        const ofColor c = row ? readPixel(v, fixed) : readPixel(fixed, v);
        if (c.r > 0 || c.g > 0 || c.b > 0) {
            found.push_back(v);
        }
    }
    return found;
}

TEST_F(GlTest, FinderDrawsItsBlobsScaledAndRestoresTheState) {
    ofxCvGrayscaleImage mask;
    mask.allocate(640, 480);
    cv::rectangle(mask.getCvImage(), cv::Rect(320, 240, 160, 80), 255, cv::FILLED);
    ofxCvContourFinder finder;
    ASSERT_EQ(finder.findContours(mask, 10, 153600, 2, false), 1);

    // An odd colour, fill and centre mode are set beforehand, so the checks below can show the
    // finder put them back.
    ofSetColor(1, 2, 3, 4);
    ofFill();
    ofSetRectMode(OF_RECTMODE_CENTER);
    finder.draw(10, 320, 400, 300);
    gktest::saveFramePng("finder_draw.png");

    EXPECT_EQ(ofGetColor(), ofColor(1, 2, 3, 4));
    EXPECT_TRUE(ofGetFill());
    EXPECT_EQ(ofGetRectMode(), OF_RECTMODE_CENTER);

    // Scale 400 / 640 = 300 / 480 = 0.625: the blob spans x 210 to 310 and
    // y 470 to 520 in the window.
    const std::vector<int> xs = colouredAlong(true, 495, 0, 1023);
    ASSERT_FALSE(xs.empty());
    // 210 is 10 + 320 x 0.625 and 310 is 10 + 480 x 0.625. Row 495 lies halfway between 470 and
    // 520.
    EXPECT_NEAR(xs.front(), 210, 2);
    EXPECT_NEAR(xs.back(), 310, 2);
    // Column 260 lies halfway between 210 and 310.
    const std::vector<int> ys = colouredAlong(false, 260, 0, 767);
    ASSERT_FALSE(ys.empty());
    EXPECT_NEAR(ys.front(), 470, 2);
    EXPECT_NEAR(ys.back(), 520, 2);
    // Outlines only: the inside stays empty.
    EXPECT_EQ(readPixel(260, 495), ofColor(0, 0, 0, 255));

    // Outline and box in the finder's own colours, whatever was current.
    bool cyan = false;
    bool magenta = false;
    // Records whether any pixel where the scan crosses the blob is exactly cyan or exactly
    // magenta.
    auto look = [&](const ofColor& c) {
        cyan = cyan || (c.r == 0 && c.g == 255 && c.b == 255);
        magenta = magenta || (c.r == 255 && c.g == 0 && c.b == 255);
    };
    for (const int x : xs) {
        look(readPixel(x, 495));
    }
    for (const int y : ys) {
        look(readPixel(260, y));
    }
    EXPECT_TRUE(cyan);
    EXPECT_TRUE(magenta);

    // The matrix is back: a square drawn now lands where it is asked to.
    ofSetRectMode(OF_RECTMODE_CORNER);
    ofSetColor(0, 255, 0);
    // In corner mode at an unscaled matrix, the square covers exactly 600 to 609, so 598 stays
    // black.
    ofRect(600, 600, 10, 10);
    EXPECT_EQ(readPixel(605, 605), ofColor(0, 255, 0, 255));
    EXPECT_EQ(readPixel(598, 605), ofColor(0, 0, 0, 255));
}

} // namespace
