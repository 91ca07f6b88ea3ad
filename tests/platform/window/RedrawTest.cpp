#include "GlTestWindow.h"
#include "ofGraphics.h"
#include "ofRedraw.h"

#include <gtest/gtest.h>

namespace {

// The redraw clears to the background colour only while automatic clearing
// is on; off, the pixels of the frame before stay for the draw hook to cover.
TEST(Redraw, ClearsToTheBackgroundOnlyWhileAutoClearIsOn) {
    const ofColor junk(250, 0, 250, 255);
    ofBackground(20, 40, 60);
    EXPECT_TRUE(ofGetBackgroundAuto());

    gktest::beginGlFrame(junk);
    ofPrepareRedraw(gktest::kWidth, gktest::kHeight);
    EXPECT_EQ(gktest::readPixel(0, 0), ofColor(20, 40, 60, 255));
    EXPECT_EQ(gktest::readPixel(gktest::kWidth - 1, gktest::kHeight - 1), ofColor(20, 40, 60, 255));

    ofSetBackgroundAuto(false);
    EXPECT_FALSE(ofGetBackgroundAuto());
    gktest::beginGlFrame(junk);
    ofPrepareRedraw(gktest::kWidth, gktest::kHeight);
    EXPECT_EQ(gktest::readPixel(0, 0), junk);
    EXPECT_EQ(gktest::readPixel(gktest::kWidth - 1, gktest::kHeight - 1), junk);

    ofSetBackgroundAuto(true);
    ofBackground(200, 200, 200);
}

} // namespace
