#pragma once

#include "ofTexture.h"

#include <string>

// A picture read from the data folder and kept as a texture of its own size.
// Loading needs the window's OpenGL context. A picture that failed to load is
// empty: it has no size and draws nothing.
class ofImage {
public:
    ofImage() = default;
    ofImage(const ofImage&) = delete;
    ofImage& operator=(const ofImage&) = delete;

    // Reads `name` from the data folder, recognising the format by the file's
    // content and, failing that, by its extension. Any earlier picture is
    // dropped first, so a failed load leaves the picture empty.
    bool loadImage(const std::string& name);

    // Draws the whole picture stretched to (x, y, w, h), tinted by the current
    // colour; the second form draws it at its own size.
    void draw(float x, float y, float w, float h) const;
    void draw(float x, float y) const;

    int getWidth() const { return texture_.getWidth(); }
    int getHeight() const { return texture_.getHeight(); }
    bool isAllocated() const { return texture_.isAllocated(); }
    void clear() { texture_.clear(); }

private:
    ofTexture texture_;
};

// Releases the picture library; the platform calls it at exit. A later load
// starts the library again.
void ofCloseFreeImage();
