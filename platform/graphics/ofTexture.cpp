/*
 * Wraps one OpenGL 2-D texture name with its size, channel count and two drawing hints. loadData
 * allocates or refills the texture and records whether every pixel is opaque. draw reads that flag
 * and the size to choose nearest filtering or unblended drawing for the single quad it emits. Each
 * method that binds the texture or changes OpenGL state first saves the earlier binding and state,
 * then puts them back before returning.
 */
#include "ofTexture.h"

#include "ofGraphics.h"

#include <GL/glew.h>

#include <cmath>

namespace {
// Any count other than 1, 2 or 3 is treated as four channels.
GLenum formatFor(int channels) {
    switch (channels) {
    case 1:
        return GL_LUMINANCE;
    case 2:
        return GL_LUMINANCE_ALPHA;
    case 3:
        return GL_RGB;
    default:
        return GL_RGBA;
    }
}

// Alpha is the last byte of each pixel, so with 4 channels pixel i's alpha is byte i*4+3. The
// first byte below 255 ends the scan.
bool allAlphaOpaque(const uint8_t* pixels, int width, int height, int channels) {
    if (channels == 1 || channels == 3) {
        return true;
    }
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (size_t i = 0; i < count; ++i) {
        if (pixels[i * static_cast<size_t>(channels) + static_cast<size_t>(channels) - 1] != 255) {
            return false;
        }
    }
    return true;
}

bool isWholePixel(float v) {
    return std::floor(v) == v;
}

} // namespace

// maxSize starts at 0, so when the query reports nothing, every positive size is refused.
bool ofTexture::fits(int width, int height) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    return width <= maxSize && height <= maxSize;
}

ofTexture::~ofTexture() {
    clear();
}

void ofTexture::loadData(const uint8_t* pixels, int width, int height, int channels) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return;
    }
    // glTexImage2D is needed only when there is no texture yet or the size or channel count
    // changes; otherwise the new pixels go into the existing storage.
    const bool allocate = id_ == 0 || width != width_ || height != height_ || channels != channels_;
    // Beyond the limit the upload fails and the texture would draw as a plain
    // rectangle; without an OpenGL context the limit reads as 0.
    if (allocate && !fits(width, height)) {
        clear();
        return;
    }
    GLint previousTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    GLint previousAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);

    const GLenum format = formatFor(channels);
    bool uploaded = true;
    // Rows are packed without padding: a 5-pixel RGB row is 15 bytes, which the default alignment
    // of 4 would read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (allocate) {
        if (id_ == 0) {
            glGenTextures(1, &id_);
        }
        // A reused name gets linear filtering again here, which is why nearest_ is reset below.
        glBindTexture(GL_TEXTURE_2D, id_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Errors left over from earlier calls would be taken for this upload's.
        for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
        }
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
                     GL_UNSIGNED_BYTE, pixels);
        // Only the allocating upload is checked. On failure, clear() deletes the name after the
        // earlier state has been restored.
        uploaded = glGetError() == GL_NO_ERROR;
        width_ = width;
        height_ = height;
        channels_ = channels;
        nearest_ = false;
    } else {
        glBindTexture(GL_TEXTURE_2D, id_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    if (!uploaded) {
        clear();
        return;
    }
    // This is computed from the pixels just uploaded, so the flag follows the texture's current
    // contents.
    opaque_ = allAlphaOpaque(pixels, width, height, channels);
}

void ofTexture::draw(float x, float y, float w, float h) const {
    if (id_ == 0) {
        return;
    }
    GLint previousTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    const GLboolean wasEnabled = glIsEnabled(GL_TEXTURE_2D);
    GLint previousEnvMode = GL_MODULATE;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &previousEnvMode);

    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Modulate so the picture is tinted by the current colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    ofSetColor(ofGetColor());

    // At its own size from a whole pixel every pixel centre falls on a texel
    // centre, where nearest and linear filtering agree.
    const bool oneToOne = w == static_cast<float>(width_) && h == static_cast<float>(height_) &&
                          isWholePixel(x) && isWholePixel(y);
    // A texture with nearest_ set already has nearest filters. Only the one-to-one case switches
    // them here and back after the quad. For a 64 x 32 texture, draw(10, 20, 64, 32) takes
    // nearest, while draw(10.5, 20, 64, 32) stays linear.
    const bool nearest = nearest_ || oneToOne;
    if (nearest && !nearest_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    // An opaque picture under an opaque colour covers what lies below it
    // whether blended or not.
    const GLboolean wasBlending = glIsEnabled(GL_BLEND);
    // Blending is switched off only if it was on, and it is switched back on after the quad.
    const bool unblended = wasBlending && opaque_ && ofGetColor().a == 255;
    if (unblended) {
        glDisable(GL_BLEND);
    }

    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(x, y, 0);
    glTexCoord2f(1, 0);
    glVertex3f(x + w, y, 0);
    glTexCoord2f(1, 1);
    glVertex3f(x + w, y + h, 0);
    glTexCoord2f(0, 1);
    glVertex3f(x, y + h, 0);
    glEnd();

    if (unblended) {
        glEnable(GL_BLEND);
    }
    if (nearest && !nearest_) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, previousEnvMode);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    if (!wasEnabled) {
        glDisable(GL_TEXTURE_2D);
    }
}

// This does nothing without a texture, so a call before loadData is not remembered. A later
// reallocating loadData also sets filtering back to linear.
void ofTexture::setNearestFiltering(bool nearest) {
    if (id_ == 0 || nearest == nearest_) {
        return;
    }
    GLint previousTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glBindTexture(GL_TEXTURE_2D, id_);
    const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    nearest_ = nearest;
}

// Every field goes back to its default, so a second call changes nothing.
void ofTexture::clear() {
    if (id_ != 0) {
        glDeleteTextures(1, &id_);
    }
    id_ = 0;
    width_ = 0;
    height_ = 0;
    channels_ = 0;
    opaque_ = false;
    nearest_ = false;
}
