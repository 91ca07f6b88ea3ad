/*
 * Wraps an off-screen render target: a framebuffer whose colour attachment is an RGBA8 texture of
 * the requested size. allocate builds both and restores the caller's bindings. begin sends drawing
 * into the target, cleared to transparent black and set up as a screen of its size, after saving
 * the viewport, clear colour, matrices and framebuffer bindings; end puts them back. draw copies
 * the pixels straight onto the current draw framebuffer. clear, run by the destructor and by
 * allocate, first ends an open begin.
 */
#include "ofFbo.h"

#include "ofGraphics.h"
#include "ofTexture.h"

#include <GL/glew.h>

namespace {

// GLEW leaves entry points the driver lacks as null pointers, and every framebuffer function this
// file calls must be present.
bool framebuffersAvailable() {
    return glGenFramebuffers != nullptr && glBindFramebuffer != nullptr &&
           glFramebufferTexture2D != nullptr && glCheckFramebufferStatus != nullptr &&
           glDeleteFramebuffers != nullptr && glBlitFramebuffer != nullptr;
}

} // namespace

ofFbo::~ofFbo() {
    clear();
}

bool ofFbo::allocate(int width, int height) {
    // Dropping any earlier target first means a failed allocate leaves the object empty, with
    // width and height 0.
    clear();
    if (width <= 0 || height <= 0 || !framebuffersAvailable() || !ofTexture::fits(width, height)) {
        return false;
    }

    // The bound texture and both framebuffer bindings are saved so that building the target leaves
    // the caller's state as it was.
    GLint previousTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    GLint previousDraw = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw);
    GLint previousRead = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Shown only texel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    framebuffer_ = framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    // Draw and read are restored separately because they may have been bound to different
    // framebuffers.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previousDraw));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    // An incomplete framebuffer is deleted with its texture; begin and draw then do nothing
    // because framebuffer_ is 0.
    if (!complete) {
        clear();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void ofFbo::clear() {
    // Ending an open begin first restores the caller's bindings and matrices before the objects
    // are deleted.
    if (drawing_) {
        end();
    }
    if (framebuffer_ != 0) {
        GLuint framebuffer = framebuffer_;
        glDeleteFramebuffers(1, &framebuffer);
    }
    if (texture_ != 0) {
        glDeleteTextures(1, &texture_);
    }
    framebuffer_ = 0;
    texture_ = 0;
    width_ = 0;
    height_ = 0;
}

void ofFbo::begin() {
    // A nested begin is ignored, so the first begin's saved bindings are not overwritten with this
    // target's own.
    if (framebuffer_ == 0 || drawing_) {
        return;
    }
    drawing_ = true;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousDraw_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead_);
    // Viewport, clear colour and the matrices belong to the window's frame.
    glPushAttrib(GL_VIEWPORT_BIT | GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    ofSetupScreen(width_, height_);
}

void ofFbo::end() {
    if (!drawing_) {
        return;
    }
    // Undoes begin in reverse order; popping the attributes also restores the matrix mode.
    drawing_ = false;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(previousDraw_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead_));
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

void ofFbo::draw(int x, int y) const {
    if (framebuffer_ == 0) {
        return;
    }
    // A plain copy of the pixels: no shading, no blending, no tint. Window
    // rows run bottom-up, the platform's y down.
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int windowHeight = viewport[3];
    GLint previousRead = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // With a 640-high viewport, y 100 and a 200-high target, bottom is 340, so the target's top
    // row lands 100 pixels below the window's top.
    const int bottom = windowHeight - y - height_;
    glBlitFramebuffer(0, 0, width_, height_, x, bottom, x + width_, bottom + height_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previousRead));
}
