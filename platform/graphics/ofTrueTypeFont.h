#pragma once

#include "ofTexture.h"

#include <string>
#include <vector>

// A TrueType font rasterised at one size into a texture of glyphs, drawn in
// the current colour. Loading needs the window's OpenGL context.
//
// Glyphs are made for the character codes 33 to 127 (33 to 255 with the full
// character set); a blank advances by the font's space width. Other codes are
// skipped without advancing. Glyph outlines are not made, so `makeContours`
// and `simplifyAmount` have no effect.
class ofTrueTypeFont {
public:
    ofTrueTypeFont() = default;
    ofTrueTypeFont(const ofTrueTypeFont&) = delete;
    ofTrueTypeFont& operator=(const ofTrueTypeFont&) = delete;

    // Reads `name` from the data folder at `size` points and `dpi` dots per
    // inch (96 when 0). Any earlier font is dropped first; on failure the font
    // is left not loaded and the reason is logged with the file's full path.
    // A glyph that cannot be made is logged and skipped; a font with no glyph
    // made at all (a truncated file, say) fails.
    bool loadFont(const std::string& name, int size, bool antialiased = true,
                  bool fullCharacterSet = false, bool makeContours = false,
                  float simplifyAmount = 0.3f, int dpi = 0);

    // Draws `text` with the left end of its baseline at (x, y), y down,
    // tinted by the current colour and alpha-blended.
    void drawString(const std::string& text, float x, float y) const;

    bool isLoaded() const { return atlas_.isAllocated(); }
    // The sum of the advances of `text`, in pixels; 0 when not loaded.
    float stringWidth(const std::string& text) const;
    // The font's distance from one baseline to the next, in pixels.
    float getLineHeight() const { return lineHeight_; }

private:
    struct Glyph {
        float advance = 0;
        int left = 0; // from the pen to the bitmap's left edge
        int top = 0;  // from the baseline up to the bitmap's top edge
        int width = 0;
        int height = 0;
        float s0 = 0, t0 = 0, s1 = 0, t1 = 0; // place in the texture
    };

    void unload();
    const Glyph* glyphFor(unsigned char code) const;

    ofTexture atlas_;
    std::vector<Glyph> glyphs_; // glyphs_[code - 33]
    float spaceAdvance_ = 0;
    float lineHeight_ = 0;
};
