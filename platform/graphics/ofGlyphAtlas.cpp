#include "ofGlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace {

// Transparent pixels between glyphs, so linear filtering never pulls in a
// neighbour's edge.
constexpr int kPadding = 1;

struct Packing {
    int width = 0;
    int height = 0;
    std::vector<int> x, y; // top-left corner of each bitmap
};

// Shelf packing: glyphs fill rows of a roughly square texture from the left;
// a row is as tall as its tallest glyph.
Packing pack(const std::vector<ofGlyphBitmap>& bitmaps) {
    Packing p;
    long area = 0;
    int widest = 0;
    for (const ofGlyphBitmap& b : bitmaps) {
        area += static_cast<long>(b.width + kPadding) * (b.height + kPadding);
        widest = std::max(widest, b.width);
    }
    p.width = std::max(widest + 2 * kPadding,
                       static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)))));
    p.width = (p.width + 3) / 4 * 4;

    int penX = kPadding;
    int shelfY = kPadding;
    int shelfHeight = 0;
    for (const ofGlyphBitmap& b : bitmaps) {
        if (penX + b.width + kPadding > p.width) {
            shelfY += shelfHeight + kPadding;
            penX = kPadding;
            shelfHeight = 0;
        }
        p.x.push_back(penX);
        p.y.push_back(shelfY);
        penX += b.width + kPadding;
        shelfHeight = std::max(shelfHeight, b.height);
    }
    p.height = shelfY + shelfHeight + kPadding;
    return p;
}

} // namespace

bool ofMakeGlyphAtlas(const std::vector<ofGlyphBitmap>& bitmaps, std::vector<ofGlyphPlace>& places,
                      ofTexture& atlas) {
    places.assign(bitmaps.size(), ofGlyphPlace{});
    const Packing p = pack(bitmaps);

    // Grey and alpha pairs: white everywhere, so that filtering at a glyph's
    // edge blends only its alpha.
    std::vector<uint8_t> pixels(static_cast<size_t>(p.width) * p.height * 2, 0);
    for (size_t i = 0; i < pixels.size(); i += 2) {
        pixels[i] = 255;
    }
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        const ofGlyphBitmap& b = bitmaps[i];
        if (b.width <= 0 || b.height <= 0) {
            continue;
        }
        for (int row = 0; row < b.height; ++row) {
            const uint8_t* coverage = &b.coverage[static_cast<size_t>(row) * b.width];
            uint8_t* out = &pixels[(static_cast<size_t>(p.y[i] + row) * p.width + p.x[i]) * 2];
            for (int x = 0; x < b.width; ++x) {
                out[x * 2 + 1] = coverage[x];
            }
        }
        places[i] = {static_cast<float>(p.x[i]) / p.width, static_cast<float>(p.y[i]) / p.height,
                     static_cast<float>(p.x[i] + b.width) / p.width,
                     static_cast<float>(p.y[i] + b.height) / p.height};
    }

    atlas.loadData(pixels.data(), p.width, p.height, 2);
    // Glyphs are drawn at their own size from whole pixels, texel for pixel.
    atlas.setNearestFiltering(true);
    return atlas.isAllocated();
}
