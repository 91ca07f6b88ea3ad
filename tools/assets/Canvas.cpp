/*
 * Draws shapes, text and gradients into a float RGBA pixel buffer and writes it out as a 32-bit
 * PNG through FreeImage. Each shape method gives coverShape a bounding box and an inside test;
 * coverShape counts sub-pixel samples per pixel and passes the hit fraction to blend as coverage.
 * blend composites over the stored pixel and keeps colours unpremultiplied. Text is drawn through
 * the Font's FreeType face, which Canvas reaches as a friend, so the font's pixel size must be set
 * before measuring or drawing.
 */
#include "Canvas.h"

#include <FreeImage.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace {
// Coverage therefore comes in steps of 1/16.
constexpr int kSamples = 4; // per axis: 16 samples a pixel
}

// Channels are not clamped here, only when savePng writes bytes; e.g. 128 becomes about 0.502.
Rgba rgb(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

// Pixels off the canvas and zero coverage are ignored, so shapes may overhang the edges; coverage
// above 1 is capped at 1.
void Canvas::blend(int x, int y, const Rgba& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) {
        return;
    }
    Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
    // Source-over with straight alpha: white at coverage 0.25 over opaque black gives sa 0.25,
    // outA 0.25 + 1 * 0.75 = 1 and red (0.25 + 0) / 1 = 0.25.
    const float sa = c.a * std::min(coverage, 1.0f);
    const float outA = sa + d.a * (1 - sa);
    // Both source and destination are fully transparent, so the division below would be by zero.
    if (outA <= 0) {
        d = {0, 0, 0, 0};
        return;
    }
    d.r = (c.r * sa + d.r * d.a * (1 - sa)) / outA;
    d.g = (c.g * sa + d.g * d.a * (1 - sa)) / outA;
    d.b = (c.b * sa + d.b * d.a * (1 - sa)) / outA;
    d.a = outA;
}

// No bounds check: x and y must lie inside the canvas; pixels are stored row by row.
Rgba Canvas::get(int x, int y) const {
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

// The box is rounded outward and clamped to the canvas. Samples sit at sub-pixel centres, offsets
// 0.125, 0.375, 0.625 and 0.875, so a rectangle edge at x = 10.5 covers two of four sample columns
// in pixel 10 and gives coverage 0.5. Pixels in the box that no sample hits are skipped by blend.
template <typename Inside>
void Canvas::coverShape(float x0, float y0, float x1, float y1, const Rgba& colour, Inside inside) {
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)));
    const int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y) {
        for (int x = ix0; x <= ix1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float px = x + (sx + 0.5f) / kSamples;
                    const float py = y + (sy + 0.5f) / kSamples;
                    hits += inside(px, py) ? 1 : 0;
                }
            }
            blend(x, y, colour, static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

void Canvas::fillRect(float x0, float y0, float x1, float y1, const Rgba& colour) {
    // Half-open bounds, so two rectangles sharing an edge never both cover the same sample.
    coverShape(x0, y0, x1, y1, colour,
               [&](float px, float py) { return px >= x0 && px < x1 && py >= y0 && py < y1; });
}

void Canvas::fillRoundRect(float x0, float y0, float x1, float y1, float radius,
                           const Rgba& colour) {
    coverShape(x0, y0, x1, y1, colour, [&](float px, float py) {
        if (px < x0 || px >= x1 || py < y0 || py >= y1) {
            return false;
        }
        // The nearest point of the rectangle shrunk by the radius: along the straight edges the
        // distance is zero, in a corner it is the distance to that corner circle's centre. The
        // radius should be at most half the shorter side.
        const float cx = std::clamp(px, x0 + radius, x1 - radius);
        const float cy = std::clamp(py, y0 + radius, y1 - radius);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
    });
}

void Canvas::fillCircle(float cx, float cy, float radius, const Rgba& colour) {
    coverShape(cx - radius, cy - radius, cx + radius, cy + radius, colour, [&](float px, float py) {
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
    });
}

void Canvas::ring(float cx, float cy, float radius, float thickness, const Rgba& colour) {
    // A ring of radius 32.5 and thickness 3 covers distances 31 to 34 from the centre.
    const float outer = radius + thickness / 2;
    const float inner = radius - thickness / 2;
    coverShape(cx - outer, cy - outer, cx + outer, cy + outer, colour, [&](float px, float py) {
        const float d2 = (px - cx) * (px - cx) + (py - cy) * (py - cy);
        return d2 <= outer * outer && d2 >= inner * inner;
    });
}

void Canvas::line(float x0, float y0, float x1, float y1, float thickness, const Rgba& colour) {
    const float half = thickness / 2;
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float len2 = dx * dx + dy * dy;
    coverShape(std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half,
               std::max(y0, y1) + half, colour, [&](float px, float py) {
                   // Projects the sample onto the segment and clamps to its ends, giving round
                   // caps; a zero-length segment draws a disc of diameter thickness.
                   float t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0;
                   t = std::clamp(t, 0.0f, 1.0f);
                   const float qx = x0 + t * dx - px;
                   const float qy = y0 + t * dy - py;
                   return qx * qx + qy * qy <= half * half;
               });
}

void Canvas::fillPolygon(const std::vector<float>& xy, const Rgba& colour) {
    // Needs at least one x, y pair; a trailing odd value is ignored.
    float minX = xy[0], maxX = xy[0], minY = xy[1], maxY = xy[1];
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        minX = std::min(minX, xy[i]);
        maxX = std::max(maxX, xy[i]);
        minY = std::min(minY, xy[i + 1]);
        maxY = std::max(maxY, xy[i + 1]);
    }
    const size_t n = xy.size() / 2;
    coverShape(minX, minY, maxX, maxY, colour, [&](float px, float py) {
        bool in = false;
        // Even-odd crossing test; j starts at the last corner so the closing edge is tested too.
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            const float xi = xy[2 * i], yi = xy[2 * i + 1];
            const float xj = xy[2 * j], yj = xy[2 * j + 1];
            // The first condition keeps only edges straddling the sample's row, which also keeps
            // yj - yi nonzero.
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) {
                in = !in;
            }
        }
        return in;
    });
}

void Canvas::verticalGradient(float y0, float y1, const Rgba& top, const Rgba& bottom) {
    // Rows from y0 up to but not including y1, clipped to the canvas.
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(height_, static_cast<int>(y1));
         ++y) {
        // At least 1 so a span under one pixel does not divide by zero; for 0 to 70, row 35 gets t
        // 0.5.
        const float t = (y - y0) / std::max(1.0f, y1 - y0);
        const Rgba c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                     top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
        for (int x = 0; x < width_; ++x) {
            // Blended, not overwritten, so a translucent gradient mixes with what is already
            // drawn.
            blend(x, y, c);
        }
    }
}

// On failure the pointers stay null and ok() reports false; every other method then does nothing.
Font::Font(const std::string& path) {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        return;
    }
    if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
        face_ = nullptr;
    }
}

Font::~Font() {
    if (face_ != nullptr) {
        // The face belongs to the library, so it is released first.
        FT_Done_Face(face_);
    }
    if (library_ != nullptr) {
        FT_Done_FreeType(library_);
    }
}

void Font::setPixelSize(int pixelSize) {
    if (face_ != nullptr) {
        // Width 0 lets FreeType derive the width from the height.
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    }
}

float Font::width(const std::string& s) const {
    float w = 0;
    for (unsigned char ch : s) {
        if (face_ != nullptr && FT_Load_Char(face_, ch, FT_LOAD_DEFAULT) == 0) {
            // Advances come in 26.6 fixed point, hence the division by 64; characters that fail to
            // load add nothing and no kerning is applied.
            w += face_->glyph->advance.x / 64.0f;
        }
    }
    return w;
}

void Canvas::text(const Font& font, float x, float y, const std::string& s, const Rgba& colour) {
    if (!font.ok()) {
        return;
    }
    float penX = x;
    for (unsigned char ch : s) {
        if (FT_Load_Char(font.face_, ch, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot g = font.face_->glyph;
        // The glyph bitmap's left and top offsets are relative to the pen and baseline; top is
        // subtracted because y grows downward.
        const int left = static_cast<int>(std::lround(penX)) + g->bitmap_left;
        const int top = static_cast<int>(std::lround(y)) - g->bitmap_top;
        for (unsigned row = 0; row < g->bitmap.rows; ++row) {
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                // Each gray byte is used as coverage; pitch is the row stride in bytes.
                const unsigned char v = g->bitmap.buffer[row * g->bitmap.pitch + col];
                blend(left + static_cast<int>(col), top + static_cast<int>(row), colour,
                      v / 255.0f);
            }
        }
        // The pen advances in floats and is rounded only when a glyph is placed.
        penX += g->advance.x / 64.0f;
    }
}

bool Canvas::savePng(const std::string& path) const {
    FIBITMAP* bitmap = FreeImage_Allocate(width_, height_, 32);
    if (bitmap == nullptr) {
        return false;
    }
    for (int y = 0; y < height_; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, height_ - 1 - y);
        for (int x = 0; x < width_; ++x) {
            const Rgba& p = get(x, y);
            auto byte = [](float v) {
                // 0.502 gives lround(128.01) = 128; out-of-range values are clamped first.
                return static_cast<BYTE>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            };
            line[x * 4 + FI_RGBA_RED] = byte(p.r);
            line[x * 4 + FI_RGBA_GREEN] = byte(p.g);
            line[x * 4 + FI_RGBA_BLUE] = byte(p.b);
            line[x * 4 + FI_RGBA_ALPHA] = byte(p.a);
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, bitmap, path.c_str(), PNG_Z_BEST_COMPRESSION) != 0;
    // Freed whether or not the save succeeded.
    FreeImage_Unload(bitmap);
    return ok;
}
