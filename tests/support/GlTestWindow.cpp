/*
 * Gives the tests one GLUT window with an OpenGL context, resets drawing state before each frame,
 * and copies the back buffer into memory. OpenGL counts rows from the bottom, so the readers flip
 * them to put row 0 at the top, as readFrame and saveFramePng both expect.
 */
#include "GlTestWindow.h"

#include "ofGraphics.h"

#include <GL/glew.h>
#include <FreeImage.h>
#include <GL/freeglut.h>

#include <cstdlib>

namespace gktest {
namespace {

void displayNothing() {}

void openWindowOnce() {
    // The flag is static, so every later test in the process reuses the same window and context.
    static bool opened = false;
    if (opened) {
        return;
    }
    opened = true;
    int argc = 1;
    char name[] = "gk-test";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_ALPHA | GLUT_DEPTH);
    glutInitWindowSize(kWidth, kHeight);
    glutCreateWindow("");
    // freeglut's event processing expects a display callback to be registered, even one that draws
    // nothing.
    glutDisplayFunc(displayNothing);
    // glewInit needs a current context, which the window just created provides.
    glewInit();
    // Let the window be mapped before anything is drawn into it.
    for (int i = 0; i < 5; ++i) {
        glutMainLoopEvent();
    }
}

} // namespace

void beginGlFrame(const ofColor& clear) {
    openWindowOnce();
    glViewport(0, 0, kWidth, kHeight);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    // With depth testing off, later draws cover earlier ones whatever their depth.
    glDisable(GL_DEPTH_TEST);
    ofClear(clear);
    ofSetupScreen(kWidth, kHeight);
    ofSetColor(255, 255, 255, 255);
    ofFill();
    ofSetRectMode(OF_RECTMODE_CORNER);
}

ofColor readPixel(int x, int y) {
    unsigned char rgba[4] = {0, 0, 0, 0};
    // glFinish lets pending drawing complete before the read.
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Flips y to GL's bottom-up rows: y = 0 reads row 767.
    glReadPixels(x, kHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return ofColor(rgba[0], rgba[1], rgba[2], rgba[3]);
}

std::vector<unsigned char> readFrame() {
    std::vector<unsigned char> bottomUp(static_cast<size_t>(kWidth) * kHeight * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<unsigned char> topDown(bottomUp.size());
    const size_t row = static_cast<size_t>(kWidth) * 4;
    for (int y = 0; y < kHeight; ++y) {
        std::copy_n(bottomUp.begin() + static_cast<long>(row * (kHeight - 1 - y)), row,
                    topDown.begin() + static_cast<long>(row * y));
    }
    return topDown;
}

void saveFramePng(const std::string& path) {
    const std::vector<unsigned char> frame = readFrame();
    FIBITMAP* bitmap = FreeImage_Allocate(kWidth, kHeight, 32);
    for (int y = 0; y < kHeight; ++y) {
        // FreeImage stores rows bottom-up, channels as BGRA on little-endian.
        BYTE* line = FreeImage_GetScanLine(bitmap, kHeight - 1 - y);
        for (int x = 0; x < kWidth; ++x) {
            const unsigned char* p = &frame[(static_cast<size_t>(y) * kWidth + x) * 4];
            line[x * 4 + FI_RGBA_RED] = p[0];
            line[x * 4 + FI_RGBA_GREEN] = p[1];
            line[x * 4 + FI_RGBA_BLUE] = p[2];
            // Alpha is written as 255 whatever was read, so the saved image is opaque.
            line[x * 4 + FI_RGBA_ALPHA] = 255;
        }
    }
    FreeImage_Save(FIF_PNG, bitmap, path.c_str(), 0);
    FreeImage_Unload(bitmap);
}

} // namespace gktest
