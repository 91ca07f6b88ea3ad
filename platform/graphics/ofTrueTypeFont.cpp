/*
 * Rasterises a TrueType font with FreeType into one texture of glyphs, then draws strings from it
 * as textured quads. loadFont renders each character code from 33 upward into a coverage bitmap
 * and packs the bitmaps into atlas_ with ofMakeGlyphAtlas. It records each glyph's metrics and
 * texture corners in glyphs_, indexed by code minus 33. stringWidth and drawString walk a string
 * through glyphFor and add up advances; a blank uses spaceAdvance_ instead of a glyph. The
 * FreeType library and face live only during loadFont.
 */
#include "ofTrueTypeFont.h"

#include "ofGlyphAtlas.h"
#include "ofGraphics.h"
#include "ofLog.h"
#include "ofUtils.h"

#include <GL/glew.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace {

constexpr int kFirstCode = 33;
constexpr int kDefaultDpi = 96;

// Returns the start of image row `row`, counted from the top. With pitch -4 and 10 rows, row 0
// starts 36 bytes into the buffer.
const unsigned char* rowOf(const FT_Bitmap& bitmap, int row) {
    // A negative pitch means the rows are stored from the bottom up.
    if (bitmap.pitch >= 0) {
        return bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
    }
    return bitmap.buffer + static_cast<long>(bitmap.rows - 1 - row) * -bitmap.pitch;
}

// The rendered glyph as coverage values 0 to 255; one-bit bitmaps become 0 or
// 255, and kinds without coverage (colour glyphs) stay blank.
ofGlyphBitmap coverageOf(const FT_Bitmap& bitmap) {
    ofGlyphBitmap out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    if (out.width == 0 || out.height == 0) {
        out.width = out.height = 0;
        return out;
    }
    // The buffer is zero-filled first, so pixel modes other than grey and mono leave the glyph
    // blank.
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = rowOf(bitmap, y);
        uint8_t* dst = &out.coverage[static_cast<size_t>(y) * out.width];
        for (int x = 0; x < out.width; ++x) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
                dst[x] = row[x];
            } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                // Eight pixels share a byte, leftmost in the high bit, so pixel 10 is bit 0x20 of
                // byte 1.
                dst[x] = (row[x / 8] & (0x80 >> (x % 8))) != 0 ? 255 : 0;
            }
        }
    }
    return out;
}

// Owns the FreeType library and face for the length of one load.
struct FreeTypeSession {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Frees the face before the library it came from, on every return from loadFont, including a
    // successful one.
    ~FreeTypeSession() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

} // namespace

void ofTrueTypeFont::unload() {
    atlas_.clear();
    glyphs_.clear();
    spaceAdvance_ = 0;
    lineHeight_ = 0;
}

bool ofTrueTypeFont::loadFont(const std::string& name, int size, bool antialiased,
                              bool fullCharacterSet, bool /*makeContours*/,
                              float /*simplifyAmount*/, int dpi) {
    // Unloading first means every failure below leaves the font not loaded.
    unload();
    if (dpi == 0) {
        dpi = kDefaultDpi;
    }

    FreeTypeSession ft;
    FT_Error error = FT_Init_FreeType(&ft.library);
    if (error != 0) {
        // Reset so the session's destructor does not free a library that was never made; the same
        // applies to the face below.
        ft.library = nullptr;
        ofLog(OF_LOG_ERROR,
              "ofTrueTypeFont::loadFont - Error initializing freetype lib: FT_Error = %d", error);
        return false;
    }
    const std::string path = ofToDataPath(name, true);
    error = FT_New_Face(ft.library, path.c_str(), 0, &ft.face);
    if (error != 0) {
        ft.face = nullptr;
        ofLog(OF_LOG_ERROR, "ofTrueTypeFont::loadFont - %s: %s: FT_Error = %d",
              error == 1 ? "INVALID FILENAME" : "unknown freetype", path.c_str(), error);
        return false;
    }
    // FreeType takes sizes in 64ths of a point, so size 12 is passed as 768.
    error = FT_Set_Char_Size(ft.face, size * 64, size * 64, static_cast<FT_UInt>(dpi),
                             static_cast<FT_UInt>(dpi));
    if (error != 0) {
        ofLog(OF_LOG_ERROR,
              "ofTrueTypeFont::loadFont - Error setting size %d at %d dpi for %s: FT_Error = %d",
              size, dpi, path.c_str(), error);
        return false;
    }

    const int lastCode = fullCharacterSet ? 255 : 127;
    const FT_Render_Mode mode = antialiased ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    // There is one entry per code: 95 for codes 33 to 127, or 223 up to 255. bitmaps[i] belongs to
    // glyphs[i]. A glyph that fails keeps a zero advance and an empty bitmap.
    std::vector<Glyph> glyphs(static_cast<size_t>(lastCode - kFirstCode + 1));
    std::vector<ofGlyphBitmap> bitmaps(glyphs.size());
    FT_Error lastGlyphError = 0;
    bool anyInk = false;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const FT_ULong code = kFirstCode + i;
        error = FT_Load_Glyph(ft.face, FT_Get_Char_Index(ft.face, code), FT_LOAD_DEFAULT);
        if (error != 0) {
            // The log names the index i, not the character code; 'A' is index 32.
            ofLog(OF_LOG_ERROR,
                  "ofTrueTypeFont::loadFont - Error with FT_Load_Glyph %i: FT_Error = %d",
                  static_cast<int>(i), error);
            lastGlyphError = error;
            continue;
        }
        const FT_GlyphSlot slot = ft.face->glyph;
        error = FT_Render_Glyph(slot, mode);
        if (error != 0) {
            ofLog(OF_LOG_ERROR,
                  "ofTrueTypeFont::loadFont - Error with FT_Render_Glyph %i: FT_Error = %d",
                  static_cast<int>(i), error);
            lastGlyphError = error;
            continue;
        }
        bitmaps[i] = coverageOf(slot->bitmap);
        anyInk = anyInk || bitmaps[i].width > 0;
        Glyph& g = glyphs[i];
        // Advances are in 64ths of a pixel, so 640 becomes 10.
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = bitmaps[i].width;
        g.height = bitmaps[i].height;
    }

    // Some printable glyphs are blank by design, but a font with no ink in
    // any of them is broken: FreeType gives a truncated file's missing glyphs
    // as empty ones without an error. Loading it would leave every text
    // invisible with nothing in the log, so it counts as not loaded, with the
    // last glyph's error, or a broken table when FreeType reported none.
    if (!anyInk) {
        ofLog(OF_LOG_ERROR, "ofTrueTypeFont::loadFont - unknown freetype: %s: FT_Error = %d",
              path.c_str(), lastGlyphError != 0 ? lastGlyphError : FT_Err_Invalid_Table);
        return false;
    }

    // The blank has no glyph of its own in the texture, only its advance.
    float spaceAdvance = static_cast<float>(size) * static_cast<float>(dpi) / 72.0f / 4.0f;
    // Until a usable space glyph is found, spaceAdvance holds a quarter of the em in pixels. Size
    // 12 at 96 dpi gives 12 * 96 / 72 / 4 = 4.
    if (FT_Load_Glyph(ft.face, FT_Get_Char_Index(ft.face, ' '), FT_LOAD_DEFAULT) == 0 &&
        ft.face->glyph->advance.x > 0) {
        spaceAdvance = static_cast<float>(ft.face->glyph->advance.x) / 64.0f;
    }

    std::vector<ofGlyphPlace> places;
    // The loop below indexes places and glyphs by the same i, so it relies on one place per
    // bitmap, in the same order.
    if (!ofMakeGlyphAtlas(bitmaps, places, atlas_)) {
        ofLog(OF_LOG_ERROR,
              "ofTrueTypeFont::loadFont - Could not make the glyph texture for %s at size %d",
              path.c_str(), size);
        return false;
    }
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i].s0 = places[i].s0;
        glyphs[i].t0 = places[i].t0;
        glyphs[i].s1 = places[i].s1;
        glyphs[i].t1 = places[i].t1;
    }

    // The glyph table and metrics are set only after the atlas succeeds, so a failed load leaves
    // them as unload() left them.
    glyphs_ = std::move(glyphs);
    spaceAdvance_ = spaceAdvance;
    // This metric is also in 64ths of a pixel.
    lineHeight_ = static_cast<float>(ft.face->size->metrics.height) / 64.0f;
    return true;
}

// 'A' (65) gives index 32. With the basic set, code 128 gives 95, one past the end, so the result
// is null. Codes below 33 are refused before their index is used.
const ofTrueTypeFont::Glyph* ofTrueTypeFont::glyphFor(unsigned char code) const {
    const size_t index = static_cast<size_t>(code) - kFirstCode;
    if (code < kFirstCode || index >= glyphs_.size()) {
        return nullptr;
    }
    return &glyphs_[index];
}

// Applies the same rules as drawString for blanks and skipped codes, but without rounding, so the
// result is the exact sum of advances.
float ofTrueTypeFont::stringWidth(const std::string& text) const {
    float width = 0;
    if (!isLoaded()) {
        return width;
    }
    for (const char c : text) {
        if (c == ' ') {
            width += spaceAdvance_;
        } else if (const Glyph* g = glyphFor(static_cast<unsigned char>(c))) {
            width += g->advance;
        }
    }
    return width;
}

void ofTrueTypeFont::drawString(const std::string& text, float x, float y) const {
    if (!isLoaded()) {
        ofLog(OF_LOG_ERROR, "ofTrueTypeFont::drawString - font not loaded");
        return;
    }
    // The pushed attributes cover the texture enable and binding, the blend enable and the blend
    // function, all restored by glPopAttrib.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, atlas_.getTextureId());
    // Modulate: the atlas's alpha scales the current colour's alpha.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ofSetColor(ofGetColor());

    // Whole-pixel glyph corners keep the texels one to one with the screen.
    const float baseline = std::round(y);
    float pen = x;
    glBegin(GL_QUADS);
    for (const char c : text) {
        if (c == ' ') {
            pen += spaceAdvance_;
            continue;
        }
        // A byte above 127 is looked up through unsigned char, so 0xE9 becomes code 233, which
        // exists only with the full character set.
        const Glyph* g = glyphFor(static_cast<unsigned char>(c));
        if (g == nullptr) {
            continue;
        }
        // A glyph with no bitmap still moves the pen by its advance; a glyph that failed to load
        // moves it by zero.
        if (g->width > 0 && g->height > 0) {
            // The pen keeps fractional advances, and only each quad's corner is rounded, so the
            // error does not build up along the string. Pen 10.4 puts the corner at 10 plus left,
            // and the next glyph starts from 10.4 plus the advance.
            const float x0 = std::round(pen) + static_cast<float>(g->left);
            // y grows downward, so the bitmap's top lies `top` pixels above the baseline.
            const float y0 = baseline - static_cast<float>(g->top);
            const float x1 = x0 + static_cast<float>(g->width);
            const float y1 = y0 + static_cast<float>(g->height);
            glTexCoord2f(g->s0, g->t0);
            glVertex3f(x0, y0, 0);
            glTexCoord2f(g->s1, g->t0);
            glVertex3f(x1, y0, 0);
            glTexCoord2f(g->s1, g->t1);
            glVertex3f(x1, y1, 0);
            glTexCoord2f(g->s0, g->t1);
            glVertex3f(x0, y1, 0);
        }
        pen += g->advance;
    }
    glEnd();
    glPopAttrib();
}
