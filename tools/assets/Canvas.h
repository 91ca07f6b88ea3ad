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

    // Text with its baseline's left end at (x, y), in a TrueType font file.
    // Returns false when the font cannot be used.
    bool text(const std::string& fontPath, int pixelSize, float x, float y, const std::string& s,
              const Rgba& colour);
    // Width in pixels that `text` would cover.
    float textWidth(const std::string& fontPath, int pixelSize, const std::string& s);

    bool savePng(const std::string& path) const;

private:
    template <typename Inside>
    void coverShape(float x0, float y0, float x1, float y1, const Rgba& colour, Inside inside);

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

Rgba rgb(int r, int g, int b, int a = 255);
