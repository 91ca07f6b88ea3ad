#pragma once

#include <cstdint>

// A 2-D OpenGL texture holding 8-bit grey, grey-and-alpha, RGB or RGBA
// pixels, drawn stretched to a rectangle and tinted by the current colour.
//
// Software rasterisers pay for every filtered and blended pixel, so a draw
// takes the cheapest path that gives the same picture: drawn at its own size
// from a whole-pixel corner, texels are copied one to one (nearest); an
// opaque texture under an opaque colour is drawn without blending.
class ofTexture {
public:
    ofTexture() = default;
    ~ofTexture();
    ofTexture(const ofTexture&) = delete;
    ofTexture& operator=(const ofTexture&) = delete;

    // Uploads width x height pixels of `channels` bytes each (1 to 4), rows
    // from the top; (re)allocates when the size or format changes. When the
    // allocation fails (larger than OpenGL allows, no context) the texture is
    // left cleared.
    void loadData(const uint8_t* pixels, int width, int height, int channels);
    void draw(float x, float y, float w, float h) const;
    void clear();

    // Whether a texture of this size can be made in the current OpenGL
    // context: within its size limit, and never without a context.
    static bool fits(int width, int height);

    // Nearest filtering for every draw, for textures that are only ever
    // shown one to one (glyph atlases); off by default (linear when scaled).
    void setNearestFiltering(bool nearest);

    bool isAllocated() const { return id_ != 0; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // The OpenGL name, for drawing parts of the texture; 0 when not allocated.
    unsigned int getTextureId() const { return id_; }

private:
    unsigned int id_ = 0;
    int width_ = 0;
    int height_ = 0;
    int channels_ = 0;
    bool opaque_ = false; // every alpha 255 (or no alpha channel)
    bool nearest_ = false;
};
