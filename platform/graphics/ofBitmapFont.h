#pragma once

#include <string>

// Draws `text` in GLUT's built-in 8 x 13 bitmap font, in the current colour,
// with the left end of its baseline at (x, y) as transformed by the current
// matrix (glyphs themselves are never scaled). Each character advances 8
// pixels; "\n" starts a new line 13 pixels lower. Needs glutInit to have run.
void ofDrawBitmapString(const std::string& text, float x, float y);
