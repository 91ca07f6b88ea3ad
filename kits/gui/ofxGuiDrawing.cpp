/*
 * Implements the shared drawing helpers on the platform's bitmap text and plain GL lines. The
 * guard records colour, fill and rectangle mode and pushes the transformation when built, then
 * restores them when destroyed. Text width assumes every character has the same advance.
 */
#include "ofxGuiDrawing.h"

#include "ofBitmapFont.h"

#include <GL/gl.h>

namespace ofxgui {

namespace {
// GLUT's 8 x 13 bitmap font: every character advances 8 pixels, capitals
// stand 9 pixels above the baseline.
constexpr float kCharacterWidth = 8;
constexpr float kCapitalHeight = 9;
} // namespace

DrawingStateGuard::DrawingStateGuard()
    : colour(ofGetColor()), fill(ofGetFill()), rectMode(ofGetRectMode()) {
    ofPushMatrix();
    ofFill();
    ofSetRectMode(OF_RECTMODE_CORNER);
}

DrawingStateGuard::~DrawingStateGuard() {
    ofPopMatrix();
    ofSetRectMode(rectMode);
    if (fill) {
        ofFill();
    } else {
        ofNoFill();
    }
    ofSetColor(colour);
}

void drawText(const std::string& text, float x, float y) {
    ofDrawBitmapString(text, x, y);
}

float textWidth(const std::string& text) {
    return kCharacterWidth * static_cast<float>(text.size());
}

float baselineIn(float rowHeight) {
    // Truncates to whole pixels: for a 16-pixel row, (16 + 9) / 2 = 12.5 gives 12, so the baseline
    // sits 12 pixels below the row's top.
    return static_cast<float>(static_cast<int>((rowHeight + kCapitalHeight) / 2));
}

void drawCross(float x, float y, float width, float height) {
    // The line width is saved with the line attributes and given back afterwards, so the thick
    // cross leaves later lines unchanged.
    glPushAttrib(GL_LINE_BIT);
    glLineWidth(2);
    glBegin(GL_LINES);
    glVertex2f(x, y);
    glVertex2f(x + width, y + height);
    glVertex2f(x + width, y);
    glVertex2f(x, y + height);
    glEnd();
    glPopAttrib();
}

} // namespace ofxgui
