#pragma once

#include "ofTexture.h"

#include <cstdint>
#include <vector>

// The coverage of one rasterised glyph, rows from the top, 0 to 255.
struct ofGlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// Where a glyph lies in the atlas texture, in texture coordinates.
struct ofGlyphPlace {
    float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
};

// Packs the glyphs side by side into `atlas`, white with the coverage as
// alpha (so that drawing with it takes the current colour and multiplies its
// alpha by the coverage). Returns false, the atlas cleared, when it could not
// be made: no OpenGL context, or the glyphs do not fit the largest texture.
// `places` gets one entry per bitmap, in order.
bool ofMakeGlyphAtlas(const std::vector<ofGlyphBitmap>& bitmaps, std::vector<ofGlyphPlace>& places,
                      ofTexture& atlas);
