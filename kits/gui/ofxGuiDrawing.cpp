#include "ofxGuiDrawing.h"

#include <GL/freeglut.h>

namespace ofxgui {

namespace {
void* const kFont = GLUT_BITMAP_8_BY_13;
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
    // The raster position takes the current colour and is placed through the
    // current transformation; the glyphs are drawn upright in window pixels.
    glRasterPos2f(x, y);
    for (const char c : text) {
        glutBitmapCharacter(kFont, static_cast<unsigned char>(c));
    }
}

float textWidth(const std::string& text) {
    return static_cast<float>(
        glutBitmapLength(kFont, reinterpret_cast<const unsigned char*>(text.c_str())));
}

float baselineIn(float rowHeight) {
    return static_cast<float>(static_cast<int>((rowHeight + kCapitalHeight) / 2));
}

void drawCross(float x, float y, float width, float height) {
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
