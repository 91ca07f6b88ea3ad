#include "ofGlyphAtlas.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

namespace {

// Transparent pixels between glyphs, so linear filtering never pulls in a
// neighbour's edge.
constexpr int kPadding = 1;

struct Packing {
    int width = 0;
    int height = 0;
    std::vector<int> x, y; // top-left corner of each bitmap
};

// Shelf packing: glyphs fill rows of a roughly square texture from the left;
// a row is as tall as its tallest glyph.
Packing pack(const std::vector<ofGlyphBitmap>& bitmaps) {
    Packing p;
    long area = 0;
    int widest = 0;
    for (const ofGlyphBitmap& b : bitmaps) {
        area += static_cast<long>(b.width + kPadding) * (b.height + kPadding);
        widest = std::max(widest, b.width);
    }
    p.width = std::max(widest + 2 * kPadding,
                       static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)))));
    p.width = (p.width + 3) / 4 * 4;

    int penX = kPadding;
    int shelfY = kPadding;
    int shelfHeight = 0;
    for (const ofGlyphBitmap& b : bitmaps) {
        if (penX + b.width + kPadding > p.width) {
            shelfY += shelfHeight + kPadding;
            penX = kPadding;
            shelfHeight = 0;
        }
        p.x.push_back(penX);
        p.y.push_back(shelfY);
        penX += b.width + kPadding;
        shelfHeight = std::max(shelfHeight, b.height);
    }
    p.height = shelfY + shelfHeight + kPadding;
    return p;
}

} // namespace

unsigned int ofMakeGlyphAtlas(const std::vector<ofGlyphBitmap>& bitmaps,
                              std::vector<ofGlyphPlace>& places) {
    places.assign(bitmaps.size(), ofGlyphPlace{});
    const Packing p = pack(bitmaps);

    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (p.width > maxSize || p.height > maxSize) {
        return 0;
    }

    std::vector<uint8_t> pixels(static_cast<size_t>(p.width) * p.height, 0);
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        const ofGlyphBitmap& b = bitmaps[i];
        if (b.width <= 0 || b.height <= 0) {
            continue;
        }
        for (int row = 0; row < b.height; ++row) {
            std::copy_n(&b.coverage[static_cast<size_t>(row) * b.width], b.width,
                        &pixels[static_cast<size_t>(p.y[i] + row) * p.width + p.x[i]]);
        }
        places[i] = {static_cast<float>(p.x[i]) / p.width, static_cast<float>(p.y[i]) / p.height,
                     static_cast<float>(p.x[i] + b.width) / p.width,
                     static_cast<float>(p.y[i] + b.height) / p.height};
    }

    GLuint id = 0;
    glGenTextures(1, &id);
    if (id == 0) {
        return 0;
    }
    GLint previousTexture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    GLint previousAlignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);

    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, p.width, p.height, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 pixels.data());
    const bool uploaded = glGetError() == GL_NO_ERROR;

    glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    if (!uploaded) {
        glDeleteTextures(1, &id);
        return 0;
    }
    return id;
}
