#include "ofBitmapFont.h"

#include "ofGraphics.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glu.h>

#include <cmath>

namespace {

void* const kFont = GLUT_BITMAP_8_BY_13;
constexpr int kCharWidth = 8;
constexpr int kLineHeight = 13;

// Sets the raster position to the window pixel that (x, y, 0) maps to.
// Going through the matrices keeps translations in force; rounding to a whole
// pixel keeps glyphs from shifting by one where the projection leaves a
// coordinate a hair below an integer.
void placeRaster(float x, float y) {
    GLdouble modelview[16];
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wx = 0;
    GLdouble wy = 0;
    GLdouble wz = 0;
    if (glWindowPos2d != nullptr &&
        gluProject(x, y, 0, modelview, projection, viewport, &wx, &wy, &wz) == GL_TRUE) {
        // A window position stays valid off screen too, so text that starts
        // left of the window is clipped rather than lost whole.
        glWindowPos2d(std::round(wx), std::round(wy));
    } else {
        glRasterPos3f(x, y, 0);
    }
}

} // namespace

void ofDrawBitmapString(const std::string& text, float x, float y) {
    if (text.empty()) {
        return;
    }
    const ofColor c = ofGetColor();
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    // The raster colour is latched when the raster position is set.
    glColor4ub(c.r, c.g, c.b, c.a);
    placeRaster(x, y);
    int column = 0;
    for (const char ch : text) {
        if (ch == '\n') {
            glBitmap(0, 0, 0, 0, static_cast<GLfloat>(-column * kCharWidth),
                     static_cast<GLfloat>(-kLineHeight), nullptr);
            column = 0;
            continue;
        }
        glutBitmapCharacter(kFont, static_cast<unsigned char>(ch));
        ++column;
    }
    glPopAttrib();
}
