#pragma once

#include "ofTypes.h"

// The drawing state of the platform: current colour, fill, rectangle mode,
// blending and smoothing, the matrix stack and the basic filled shapes. All
// of it draws through OpenGL into the current context.

enum ofRectMode { OF_RECTMODE_CORNER = 0, OF_RECTMODE_CENTER = 1 };

// The current colour, in force for everything drawn after it. Filled shapes
// take it; pictures and glyphs are multiplied by it.
void ofSetColor(int r, int g, int b);        // alpha 255
void ofSetColor(int r, int g, int b, int a); // all four channels
void ofSetColor(int grey);                   // (grey, grey, grey, 255); warns above 255
void ofSetColor(const ofColor& colour);
ofColor ofGetColor();

void ofFill();
void ofNoFill();
bool ofGetFill();

void ofSetRectMode(ofRectMode mode);
ofRectMode ofGetRectMode();

void ofEnableAlphaBlending();
void ofDisableAlphaBlending();
bool ofGetAlphaBlending();
void ofEnableSmoothing();
void ofDisableSmoothing();
bool ofGetSmoothing();

void ofPushMatrix();
void ofPopMatrix();
void ofTranslate(float x, float y, float z = 0);
void ofScale(float x, float y, float z = 1);

// Rectangle at (x, y) of w x h: (x, y) is the corner or the centre by the
// rectangle mode; filled or outlined by the fill setting.
void ofRect(float x, float y, float w, float h);
// Circle of radius r around (x, y), filled or outlined by the fill setting.
void ofCircle(float x, float y, float radius);

// The background colour that the window is cleared to before each frame,
// while automatic clearing is on.
void ofBackground(int r, int g, int b);
ofColor ofGetBackground();
// Whether the window is cleared to the background colour before each frame
// (on unless turned off). An application that paints every pixel itself turns
// it off and saves the rasteriser a full-window fill per frame.
void ofSetBackgroundAuto(bool enabled);
bool ofGetBackgroundAuto();
void ofClear(const ofColor& colour);

// The default screen set-up for a w x h viewport: a 60-degree perspective in
// which the plane z = 0 maps one to one onto pixels, origin top left, y down.
void ofSetupScreen(int width, int height);
