#pragma once

#include "ofAppBaseWindow.h"
#include "ofBaseApp.h"
#include "ofKeys.h"

// Opens `window` (which the caller keeps and which is never destroyed):
// width x height pixels in the given screen mode (an ofWindowMode), with a
// current OpenGL context and the extension loader initialised.
void ofSetupOpenGL(ofAppBaseWindow* window, int width, int height, int screenMode);

// Takes ownership of `app` and runs it: set-up hook, update hook, then the
// window's main loop. Never returns; the process ends through exit(), after
// which the application's exit hook runs, the sound system and the picture
// library are closed, and then the application is destroyed. From here on
// SIGINT and SIGTERM end the process that way too (ofExitSignals.h).
[[noreturn]] void ofRunApp(ofBaseApp* app);

// The frame limiter's target; zero or less turns it off (the default).
void ofSetFrameRate(int framesPerSecond);
// The smoothed rate of the main loop's turns, in frames per second.
float ofGetFrameRate();
// Buffer swaps wait for the display's refresh, where the display allows it.
void ofSetVerticalSync(bool enabled);
// Requests full screen or window mode; applied at the next redraw, before
// its draw hook.
void ofSetFullscreen(bool fullscreen);
// The window's current size in pixels; 0 before a window is open.
int ofGetWidth();
int ofGetHeight();
// Whether `key` is held down; with no key given, whether any is.
bool ofGetKeyPressed(int key = -1);
// Ends the process through the same exit processing as closing the window.
[[noreturn]] void ofExit(int status = 0);
