#pragma once

#include "ofGraphics.h"

#include <string>

// Drawing helpers shared by the panel and its controls.
namespace ofxgui {

// The panel's own opaque colours.
const ofColor kPanelBackground(0, 0, 0);
const ofColor kHeaderBackground(80, 80, 80);
const ofColor kControlBackground(45, 45, 45);
const ofColor kBarFill(40, 130, 200);
const ofColor kText(255, 255, 255);
const ofColor kBoxFrame(200, 200, 200);
const ofColor kButtonFace(130, 130, 130);

// Saves the drawing state (colour, fill, rectangle mode, transformation) and
// gives it back when it goes out of scope; meanwhile shapes are filled and
// placed by their corner.
class DrawingStateGuard {
public:
    DrawingStateGuard();
    ~DrawingStateGuard();
    DrawingStateGuard(const DrawingStateGuard&) = delete;
    DrawingStateGuard& operator=(const DrawingStateGuard&) = delete;

private:
    ofColor colour;
    bool fill;
    ofRectMode rectMode;
};

// A line of text in the platform's bitmap font, the left end of its baseline
// at (x, y), in the current colour.
void drawText(const std::string& text, float x, float y);
float textWidth(const std::string& text);

// The vertical offset from a row's top to the baseline that centres the
// font's capitals in a row of that height.
float baselineIn(float rowHeight);

// A cross from corner to corner of the rectangle, in the current colour.
void drawCross(float x, float y, float width, float height);

} // namespace ofxgui
