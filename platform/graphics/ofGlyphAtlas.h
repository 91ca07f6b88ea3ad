#pragma once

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

// Packs the glyphs side by side into one alpha texture (so that drawing with
// it takes the current colour and multiplies its alpha by the coverage) and
// returns the texture's name, or 0 when it could not be made: no OpenGL
// context, or the glyphs do not fit the largest texture. `places` gets one
// entry per bitmap, in order.
unsigned int ofMakeGlyphAtlas(const std::vector<ofGlyphBitmap>& bitmaps,
                              std::vector<ofGlyphPlace>& places);
