#pragma once

#include <cstdint>

// A 2-D OpenGL texture holding 8-bit grey, RGB or RGBA pixels, drawn
// stretched to a rectangle and tinted by the current colour.
class ofTexture {
public:
    ofTexture() = default;
    ~ofTexture();
    ofTexture(const ofTexture&) = delete;
    ofTexture& operator=(const ofTexture&) = delete;

    // Uploads width x height pixels of `channels` bytes each (1, 3 or 4),
    // rows from the top; (re)allocates when the size or format changes.
    void loadData(const uint8_t* pixels, int width, int height, int channels);
    void draw(float x, float y, float w, float h) const;
    void clear();

    bool isAllocated() const { return id_ != 0; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

private:
    unsigned int id_ = 0;
    int width_ = 0;
    int height_ = 0;
    int channels_ = 0;
};
