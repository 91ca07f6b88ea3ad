#include "testApp.h"

// The game does nothing with window resizes or the mouse: mouse input serves
// only the settings panel, which listens to the platform's mouse events itself.

void testApp::onWindowResized(int /*w*/, int /*h*/) {}

void testApp::onMouseDragged(int /*x*/, int /*y*/, int /*button*/) {}

void testApp::onMousePressed(int /*x*/, int /*y*/, int /*button*/) {}

void testApp::onMouseReleasedAt(int /*x*/, int /*y*/, int /*button*/) {}
