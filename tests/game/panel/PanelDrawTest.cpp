/*
 * Tests how the game's panel draws into a GL test window. It checks that drawing restores the
 * caller's colour, fill, rect mode and modelview matrix, that bars and check boxes follow the
 * values, and where the panel lands. Each test gets a fresh GameControls and reads pixels back
 * through readPixel.
 */
#include "GamePanelSupport.h"
#include "GlTestWindow.h"
#include "ofGraphics.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using namespace gamepanel;
using gktest::readPixel;

// Reads the current GL modelview matrix, so the test can compare the translation before and after
// the draw.
std::array<float, 16> modelview() {
    std::array<float, 16> m{};
    glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
    return m;
}

// The control's shape is in floats, and truncating it gives the pixel that readPixel addresses.
int top(const ofxBaseGui& control) {
    return static_cast<int>(control.getShape().y);
}
int left(const ofxBaseGui& control) {
    return static_cast<int>(control.getShape().x);
}

class PanelDraw : public gktest::GlTest {
protected:
    GameControls controls;
};

TEST_F(PanelDraw, DrawingLeavesTheDrawingStateAsItWas) {
    ofSetColor(12, 34, 56, 78);
    ofNoFill();
    ofSetRectMode(OF_RECTMODE_CENTER);
    ofTranslate(5, 7);
    // Captured after the translate, so any change the panel leaves in the matrix would show.
    const std::array<float, 16> before = modelview();

    controls.panel.draw();

    EXPECT_EQ(ofGetColor(), ofColor(12, 34, 56, 78));
    EXPECT_FALSE(ofGetFill());
    EXPECT_EQ(ofGetRectMode(), OF_RECTMODE_CENTER);
    EXPECT_EQ(modelview(), before);
    GLfloat current[4];
    glGetFloatv(GL_CURRENT_COLOR, current);
    // GL's own current colour must also be back, with alpha 78 / 255 ≈ 0.306.
    EXPECT_NEAR(current[3], 78 / 255.0, 1e-3);
}

TEST_F(PanelDraw, BarsFollowTheValuesAndChecksShowTheToggles) {
    // The value is stored beyond the slider's range, since its text later reads 999, but the bar
    // draws full.
    controls.nearThreshold.setValue(999); // beyond the maximum: full
    controls.minBlobArea.setValue(-5);    // below the minimum: empty
    // Per the test's comment, 51 is a fifth of this slider's range, so 0.2 × 200 = 40 pixels fill.
    // Pixel 39 is filled and pixel 41 is empty.
    controls.farThreshold.setValue(51);   // a fifth of the range: 40 pixels
    controls.panel.draw();
    gktest::saveFramePng("gui_panel.png");

    // The bottom line of a row lies below the text.
    const auto bar = [](const ofxBaseGui& c, int dx) {
        // Fifteen pixels below a row's top, the bar's colour shows with no text over it.
        return readPixel(left(c) + dx, top(c) + 15);
    };
    const ofColor fill(40, 130, 200);
    const ofColor empty(45, 45, 45);
    EXPECT_EQ(bar(controls.nearThreshold, 1), fill);
    EXPECT_EQ(bar(controls.nearThreshold, 199), fill);
    EXPECT_EQ(bar(controls.minBlobArea, 1), empty);
    EXPECT_EQ(bar(controls.farThreshold, 39), fill);
    EXPECT_EQ(bar(controls.farThreshold, 41), empty);

    // Check boxes: crossed when on ("flip H"), plain when off ("flip V").
    const auto boxCentre = [](const ofxToggle& t) {
        // The middle of the check box is where the cross lies when the toggle is on.
        const ofRectangle box = t.getCheckBox();
        return readPixel(static_cast<int>(box.x + box.width / 2),
                         static_cast<int>(box.y + box.height / 2));
    };
    EXPECT_EQ(boxCentre(controls.flipVertical), empty);
    const ofColor crossed = boxCentre(controls.flipHorizontal);
    EXPECT_GT(crossed.r, 200);
    EXPECT_GT(crossed.g, 200);

    // The header, its name and the labels are drawn in opaque colours.
    EXPECT_EQ(readPixel(130, 12), ofColor(80, 80, 80));
    // Counts pure white pixels only. More than 20 of them is taken as drawn text.
    const auto textPixels = [](int x0, int y0, int width, int height) {
        int count = 0;
        for (int y = y0; y < y0 + height; ++y) {
            for (int x = x0; x < x0 + width; ++x) {
                count += readPixel(x, y) == ofColor(255, 255, 255);
            }
        }
        return count;
    };
    EXPECT_GT(textPixels(14, 10, 64, 18), 20) << "no panel name";
    EXPECT_GT(
        textPixels(left(controls.difficultyLevel) + 4, top(controls.difficultyLevel), 128, 16), 20)
        << "no label";
    EXPECT_EQ(controls.outlineSimplify.getValueText(), "1.88");
    EXPECT_EQ(controls.nearThreshold.getValueText(), "999");
    // A third prints to six significant digits.
    controls.outlineSimplify.setValue(1.0f / 3);
    EXPECT_EQ(controls.outlineSimplify.getValueText(), "0.333333");
}

TEST_F(PanelDraw, ThePanelDrawsAtItsPositionOverWhatWasThere) {
    ofSetColor(0, 255, 0);
    // The whole window is painted green first, so any pixel the panel leaves alone stays green.
    ofRect(0, 0, 1024, 768);
    controls.panel.setPosition(500, 400);
    controls.panel.draw();
    // Just inside the panel's top-left corner is the header grey. One pixel to the left, 705 to
    // the right, and one row below the panel's bottom edge all stay green.
    EXPECT_EQ(readPixel(505, 401), ofColor(80, 80, 80));
    EXPECT_EQ(readPixel(499, 401), ofColor(0, 255, 0));
    EXPECT_EQ(readPixel(705, 401), ofColor(0, 255, 0));
    const ofRectangle shape = controls.panel.getShape();
    EXPECT_EQ(readPixel(505, static_cast<int>(shape.y + shape.height) + 1), ofColor(0, 255, 0));
}

} // namespace
