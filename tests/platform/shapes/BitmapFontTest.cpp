/*
 * Checks where ofDrawBitmapString puts its glyphs by reading back the test window's pixels. inkIn
 * scans one frame for pixels with a lit red channel and returns their bounding box and count. Each
 * test draws in a colour with full red, so red marks the ink. The tests check the baseline and
 * glyph advance, translation and colour, line spacing after a newline, and text clipped at the
 * left edge.
 */
#include "GlTestWindow.h"
#include "ofBitmapFont.h"
#include "ofGraphics.h"

#include <gtest/gtest.h>

namespace {

using gktest::GlTest;

struct Ink {
    // Left and top start high and right and bottom start at -1, so the first lit pixel sets all
    // four; with a count of 0 the box means nothing.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, count = 0;
};

// The bounding box of pixels whose red channel is lit, within a region.
Ink inkIn(int x0, int y0, int x1, int y1) {
    const std::vector<unsigned char> frame = gktest::readFrame();
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // The frame is RGBA with 4 bytes per pixel and rows of kWidth pixels, so this index
            // selects the red byte of pixel (x, y).
            if (frame[(static_cast<size_t>(y) * gktest::kWidth + x) * 4] > 128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
        }
    }
    return ink;
}

TEST_F(GlTest, BitmapStringSitsOnItsBaseline) {
    ofSetColor(255, 0, 0);
    ofDrawBitmapString("HELLO", 100, 200);
    gktest::saveFramePng("shapes_bitmap_text.png");
    const Ink ink = inkIn(0, 0, gktest::kWidth, gktest::kHeight);
    ASSERT_GT(ink.count, 0);
    // With the baseline at y = 200 the ink's lowest row is 199, and the glyphs rise at most 13
    // rows above the baseline.
    EXPECT_EQ(ink.bottom, 199) << "capitals end just above the baseline";
    EXPECT_GE(ink.top, 200 - 13);
    EXPECT_GE(ink.left, 100);
    EXPECT_LE(ink.left, 101);
    EXPECT_LE(ink.right, 100 + 5 * 8);
    EXPECT_GT(ink.right, 100 + 4 * 8) << "five glyphs 8 pixels apart";
    EXPECT_EQ(ofGetColor(), ofColor(255, 0, 0, 255));
}

TEST_F(GlTest, BitmapStringFollowsTranslationAndColour) {
    ofSetColor(255, 128, 0);
    ofPushMatrix();
    ofTranslate(300, 400);
    ofDrawBitmapString("X", 10, 20);
    ofPopMatrix();
    const Ink ink = inkIn(0, 0, gktest::kWidth, gktest::kHeight);
    ASSERT_GT(ink.count, 0);
    // The translation (300, 400) plus the position (10, 20) puts the baseline at 420; one 8-pixel
    // glyph keeps the ink between 310 and 317.
    EXPECT_EQ(ink.bottom, 419);
    EXPECT_GE(ink.left, 310);
    EXPECT_LT(ink.right, 318);
    // A lit pixel must carry the drawing colour exactly.
    const ofColor lit = gktest::readPixel(ink.left, ink.bottom);
    EXPECT_EQ(lit, ofColor(255, 128, 0, 255));
}

TEST_F(GlTest, BitmapStringNewlineAndLeftEdge) {
    ofSetColor(255, 0, 0);
    ofDrawBitmapString("AB\nCD", 100, 100);
    // Starting at row 101 leaves out the first line, which ends at row 99; the second baseline at
    // 113 puts its ink's lowest row at 112.
    const Ink second = inkIn(0, 101, gktest::kWidth, gktest::kHeight);
    ASSERT_GT(second.count, 0);
    EXPECT_EQ(second.bottom, 112) << "the second line's baseline lies 13 pixels lower";
    EXPECT_GE(second.left, 100);
    EXPECT_LE(second.left, 101);

    // Text starting left of the window still shows its visible part.
    gktest::beginGlFrame();
    ofSetColor(255, 0, 0);
    ofDrawBitmapString("MMMMM", -12, 300);
    const Ink clipped = inkIn(0, 0, gktest::kWidth, gktest::kHeight);
    EXPECT_GT(clipped.count, 0);
    // Five 8-pixel glyphs starting at x = -12 end by x = 28.
    EXPECT_LT(clipped.right, 30);
}

} // namespace
