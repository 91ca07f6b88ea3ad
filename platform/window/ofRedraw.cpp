/*
 * Readies each redraw: a viewport over the whole window, the optional clear, then the screen
 * set-up.
 */
#include "ofRedraw.h"

#include "ofGraphics.h"

#include <GL/gl.h>

void ofPrepareRedraw(int width, int height) {
    glViewport(0, 0, width, height);
    if (ofGetBackgroundAuto()) {
        ofClear(ofGetBackground());
    }
    ofSetupScreen(width, height);
}
