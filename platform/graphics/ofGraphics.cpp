/*
 * Keeps the platform's drawing state in one shared Style and sends colour, blending and smoothing
 * to fixed-function OpenGL as soon as they change, while fill, rectangle mode and background are
 * only recorded and read back later by the shape functions and the getters. ofRect and ofCircle
 * re-send the stored colour before drawing, and every matrix call selects the modelview stack
 * first. All calls need a current OpenGL context.
 */
#include "ofGraphics.h"

#include "ofLog.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace {

struct Style {
    ofColor colour;
    bool fill = true;
    ofRectMode rectMode = OF_RECTMODE_CORNER;
    bool alphaBlending = false;
    bool smoothing = false;
    ofColor background{200, 200, 200, 255};
    bool backgroundAuto = true;
};

// A function-local static, so the style is built on first use whatever order the program's statics
// are initialised in; every function here reads and writes this one instance.
Style& style() {
    static Style s;
    return s;
}

// Clamps rather than wraps: 300 becomes 255 and -5 becomes 0, where a bare cast of 300 to uint8_t
// would give 44.
uint8_t toChannel(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

void applyColour() {
    const ofColor& c = style().colour;
    glColor4f(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

void applySmoothing() {
    // Smoothing is for lines and outlines only; filled shapes stay crisp.
    if (style().smoothing) {
        glEnable(GL_LINE_SMOOTH);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    } else {
        glDisable(GL_LINE_SMOOTH);
    }
}

} // namespace

void ofSetColor(int r, int g, int b) {
    ofSetColor(r, g, b, 255);
}

void ofSetColor(int r, int g, int b, int a) {
    style().colour = ofColor(toChannel(r), toChannel(g), toChannel(b), toChannel(a));
    applyColour();
}

// Only the warning is issued here; the four-channel form clamps the value, so 300 draws as 255 and
// a negative grey silently becomes 0.
void ofSetColor(int grey) {
    if (grey > 255) {
        ofLog(OF_LOG_WARNING, "ofSetColor: grey value %d is above 255, using 255", grey);
    }
    ofSetColor(grey, grey, grey, 255);
}

void ofSetColor(const ofColor& colour) {
    style().colour = colour;
    applyColour();
}

ofColor ofGetColor() {
    return style().colour;
}

void ofFill() {
    style().fill = true;
}
void ofNoFill() {
    style().fill = false;
}
bool ofGetFill() {
    return style().fill;
}

void ofSetRectMode(ofRectMode mode) {
    style().rectMode = mode;
}
ofRectMode ofGetRectMode() {
    return style().rectMode;
}

void ofEnableAlphaBlending() {
    style().alphaBlending = true;
    glEnable(GL_BLEND);
    // glBlendEquation is reached through a GLEW function pointer, which is null when the context
    // does not provide it; the call is then skipped.
    if (glBlendEquation != nullptr) {
        glBlendEquation(GL_FUNC_ADD);
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void ofDisableAlphaBlending() {
    style().alphaBlending = false;
    glDisable(GL_BLEND);
}

bool ofGetAlphaBlending() {
    return style().alphaBlending;
}

void ofEnableSmoothing() {
    style().smoothing = true;
    applySmoothing();
}

void ofDisableSmoothing() {
    style().smoothing = false;
    applySmoothing();
}

bool ofGetSmoothing() {
    return style().smoothing;
}

void ofPushMatrix() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
}

void ofPopMatrix() {
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void ofTranslate(float x, float y, float z) {
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(x, y, z);
}

void ofScale(float x, float y, float z) {
    glMatrixMode(GL_MODELVIEW);
    glScalef(x, y, z);
}

void ofRect(float x, float y, float w, float h) {
    // Centre mode moves the corner back by half the size: (100, 100, 40, 20) becomes the corner
    // (80, 90).
    if (style().rectMode == OF_RECTMODE_CENTER) {
        x -= w / 2;
        y -= h / 2;
    }
    // The current OpenGL colour may have been changed by other drawing since ofSetColor, so the
    // stored colour is sent again.
    applyColour();
    glBegin(style().fill ? GL_QUADS : GL_LINE_LOOP);
    glVertex3f(x, y, 0);
    glVertex3f(x + w, y, 0);
    glVertex3f(x + w, y + h, 0);
    glVertex3f(x, y + h, 0);
    glEnd();
}

void ofCircle(float x, float y, float radius) {
    // Enough segments that the rim stays round at the sizes the game uses.
    const int segments = std::max(20, static_cast<int>(std::fabs(radius) * 2));
    applyColour();
    glBegin(style().fill ? GL_TRIANGLE_FAN : GL_LINE_LOOP);
    // Only the fan gets a centre vertex; the outline loop goes round the rim alone. The loop runs
    // to i == segments, so the first rim point is repeated and the fan closes.
    if (style().fill) {
        glVertex3f(x, y, 0);
    }
    for (int i = 0; i <= segments; ++i) {
        const double angle = 2.0 * M_PI * i / segments;
        glVertex3f(x + radius * static_cast<float>(std::cos(angle)),
                   y + radius * static_cast<float>(std::sin(angle)), 0);
    }
    glEnd();
}

void ofBackground(int r, int g, int b) {
    style().background = ofColor(toChannel(r), toChannel(g), toChannel(b), 255);
}

ofColor ofGetBackground() {
    return style().background;
}

void ofSetBackgroundAuto(bool enabled) {
    style().backgroundAuto = enabled;
}

bool ofGetBackgroundAuto() {
    return style().backgroundAuto;
}

void ofClear(const ofColor& c) {
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ofSetupScreen(int width, int height) {
    // A minimised window reports a height of 0; the projection needs at least
    // one pixel to divide by.
    const double w = width;
    const double h = height > 0 ? height : 1;
    const double fovDegrees = 60.0;
    // Puts the eye where the 60-degree view spans exactly h units of the plane z = 0: (h / 2) /
    // tan(30 degrees), so h = 600 gives about 519.6, near about 52 and far about 5196.
    const double eyeDistance = (h / 2.0) / std::tan(fovDegrees * M_PI / 360.0);
    const double nearPlane = eyeDistance / 10.0;
    const double farPlane = eyeDistance * 10.0;

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fovDegrees, w / h, nearPlane, farPlane);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(w / 2.0, h / 2.0, eyeDistance, w / 2.0, h / 2.0, 0.0, 0.0, 1.0, 0.0);
    // Turn y downward with the origin at the top-left corner.
    glScalef(1.0f, -1.0f, 1.0f);
    // Applied to points before the flip, so y becomes h - y: y = 0 lands on the top edge and y = h
    // on the bottom.
    glTranslatef(0.0f, static_cast<float>(-h), 0.0f);
}
