#pragma once

#include <string>
#include <vector>

// A small RGBA canvas for generating the game's pictures: shapes are
// anti-aliased by sampling each pixel several times, and every operation is
// deterministic so the same build makes the same files.
struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

// A colour from 8-bit channels.
Rgba rgb(int r, int g, int b, int a = 255);

// A TrueType font file, opened once and rendered at any pixel size.
class Font {
public:
    explicit Font(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool ok() const { return face_ != nullptr; }
    void setPixelSize(int pixelSize);
    // Width in pixels that `s` covers at the current size.
    float width(const std::string& s) const;

private:
    friend class Canvas;
    struct FT_LibraryRec_* library_ = nullptr;
    struct FT_FaceRec_* face_ = nullptr;
};

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }

    // Blends `colour` over pixel (x, y) with the given coverage (0..1).
    void blend(int x, int y, const Rgba& colour, float coverage = 1.0f);
    Rgba get(int x, int y) const;

    void fillRect(float x0, float y0, float x1, float y1, const Rgba& colour);
    void fillRoundRect(float x0, float y0, float x1, float y1, float radius, const Rgba& colour);
    void fillCircle(float cx, float cy, float radius, const Rgba& colour);
    void ring(float cx, float cy, float radius, float thickness, const Rgba& colour);
    void line(float x0, float y0, float x1, float y1, float thickness, const Rgba& colour);
    // A filled convex polygon given by its corners in order.
    void fillPolygon(const std::vector<float>& xy, const Rgba& colour);
    void verticalGradient(float y0, float y1, const Rgba& top, const Rgba& bottom);

    // Text with its baseline's left end at (x, y), at the font's current size.
    void text(const Font& font, float x, float y, const std::string& s, const Rgba& colour);

    bool savePng(const std::string& path) const;

private:
    template <typename Inside>
    void coverShape(float x0, float y0, float x1, float y1, const Rgba& colour, Inside inside);

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};
