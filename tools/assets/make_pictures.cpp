// Generates the game's pictures into the folder given as the only argument:
// the background, the ball, the two result banners and the three grids.
#include "Canvas.h"
#include "GameGeometry.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using geometry::kGridStep;

// The grid pictures fill the game's grid rectangle; a point drawn at its
// screen point less the rectangle's corner lands on the screen grid.
constexpr int kColumns = geometry::kGridColumns;
constexpr int kRows = geometry::kGridRows;
constexpr float kGridLeft = geometry::kGridLeft - geometry::kGridPictureX;
constexpr float kGridTop = geometry::kGridTop - geometry::kGridPictureY;

// The goal drawn on the background, in screen pixels. Its net ends just
// above the x-axis labels so that the white labels stand on the grass.
constexpr float kNetBottom = 570;

// A fixed-seed generator so the pictures are the same on every build.
struct Lcg {
    unsigned state;
    unsigned next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    float unit() { return static_cast<float>(next() % 10000) / 10000.0f; }
};

bool save(const Canvas& canvas, const std::string& folder, const char* name) {
    const std::string path = folder + "/" + name;
    if (!canvas.savePng(path)) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

Canvas background() {
    constexpr int kWidth = geometry::kScreenWidth;
    constexpr int kHeight = geometry::kScreenHeight;
    Canvas c(kWidth, kHeight, rgb(90, 170, 80));
    // Sky and a crowd in the stands above the goal.
    c.verticalGradient(0, 70, rgb(110, 180, 245), rgb(170, 215, 250));
    c.fillRect(0, 28, kWidth, 70, rgb(60, 70, 95));
    Lcg lcg{7};
    const Rgba shirts[] = {rgb(240, 80, 70),   rgb(250, 200, 60), rgb(80, 150, 240),
                           rgb(250, 250, 250), rgb(160, 90, 220), rgb(60, 200, 120)};
    for (int row = 0; row < 4; ++row) {
        for (int x = 4 + (row % 2) * 7; x < kWidth; x += 14) {
            const Rgba shirt = shirts[lcg.next() % 6];
            const float y = 36.0f + row * 9.0f + lcg.unit() * 2.0f;
            c.fillCircle(static_cast<float>(x), y, 4.2f, shirt);
            c.fillCircle(static_cast<float>(x), y - 4.5f, 2.4f, rgb(240, 200, 160));
        }
    }
    // Mowing stripes on the pitch.
    for (int x = 0; x < kWidth; x += 128) {
        c.fillRect(static_cast<float>(x), 70, static_cast<float>(x + 64), kHeight,
                   rgb(105, 185, 90));
    }
    // The goal: a pale net behind the grid, so the dark labels read well.
    c.fillRect(46, 62, 978, kNetBottom, rgb(236, 246, 238));
    for (float d = -1000; d < 1100; d += 22) {
        c.line(46 + d, 62, 46 + d + 508, kNetBottom, 1.2f, rgb(170, 200, 185, 150));
        c.line(46 + d + 508, 62, 46 + d, kNetBottom, 1.2f, rgb(170, 200, 185, 150));
    }
    // Everything outside the goal's mouth is pitch again.
    c.fillRect(0, 70, 46, kNetBottom, rgb(90, 170, 80));
    c.fillRect(978, 70, kWidth, kNetBottom, rgb(90, 170, 80));
    // Posts, crossbar and goal line.
    const Rgba post = rgb(255, 255, 255);
    const Rgba shade = rgb(120, 130, 140);
    c.fillRect(32, 48, 992, 62, shade);
    c.fillRect(33, 49, 991, 60, post);
    c.fillRect(32, 48, 46, kNetBottom + 4, shade);
    c.fillRect(33, 49, 45, kNetBottom + 3, post);
    c.fillRect(978, 48, 992, kNetBottom + 4, shade);
    c.fillRect(979, 49, 991, kNetBottom + 3, post);
    c.fillRect(0, kNetBottom, kWidth, kNetBottom + 5, post);
    // The penalty arc and the spot the ball rests on; the arc stays below the
    // x-axis labels, which stand on the grass just under the goal line.
    const float arcTop = 628;
    for (int step = 0; step < 180; ++step) {
        const double a0 = M_PI * step / 180;
        const double a1 = M_PI * (step + 1) / 180;
        const float x0 = 512 + 190 * static_cast<float>(std::cos(a0));
        const float y0 = 560 + 190 * static_cast<float>(std::sin(a0));
        const float x1 = 512 + 190 * static_cast<float>(std::cos(a1));
        const float y1 = 560 + 190 * static_cast<float>(std::sin(a1));
        if (y0 >= arcTop && y1 >= arcTop) {
            c.line(x0, y0, x1, y1, 4, post);
        }
    }
    c.fillCircle(geometry::kMarkerRestX, geometry::kMarkerRestY, 7, post); // the ball's spot
    return c;
}

Canvas ball() {
    constexpr int kSize = geometry::kBallSize;
    Canvas c(kSize, kSize);
    const float centre = kSize / 2.0f;
    c.fillCircle(centre + 2, centre + 3, 33, rgb(0, 0, 0, 70)); // shadow
    c.fillCircle(centre, centre, 34, rgb(30, 30, 30));
    c.fillCircle(centre, centre, 31.5f, rgb(255, 255, 255));
    auto pentagon = [&](float cx, float cy, float r, float turn) {
        std::vector<float> xy;
        for (int i = 0; i < 5; ++i) {
            const double a = turn + i * 2 * M_PI / 5 - M_PI / 2;
            xy.push_back(cx + r * static_cast<float>(std::cos(a)));
            xy.push_back(cy + r * static_cast<float>(std::sin(a)));
        }
        c.fillPolygon(xy, rgb(30, 30, 30));
    };
    pentagon(centre, centre, 11, 0);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        const float px = centre + 27 * static_cast<float>(std::cos(a));
        const float py = centre + 27 * static_cast<float>(std::sin(a));
        c.line(centre + 11 * static_cast<float>(std::cos(a)),
               centre + 11 * static_cast<float>(std::sin(a)), px, py, 2, rgb(30, 30, 30));
        pentagon(px, py, 8, static_cast<float>(M_PI));
    }
    // Clip the rim patches back to the ball.
    Canvas clipped(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = x + 0.5f - centre;
            const float dy = y + 0.5f - centre;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d <= 34.5f) {
                clipped.blend(x, y, c.get(x, y), std::min(1.0f, 34.5f - d + 0.5f));
            } else {
                clipped.blend(x, y, c.get(x, y));
            }
        }
    }
    clipped.ring(centre, centre, 32.5f, 3, rgb(30, 30, 30));
    c = clipped;
    c.fillCircle(centre - 12, centre - 14, 5, rgb(255, 255, 255, 120)); // shine
    return c;
}

Canvas banner(Font& font, const std::string& word, const Rgba& fill, const Rgba& edge) {
    Canvas c(geometry::kBannerWidth, geometry::kBannerHeight);
    c.fillRoundRect(2, 4, 298, 98, 22, rgb(0, 0, 0, 80));
    c.fillRoundRect(0, 0, 296, 94, 22, edge);
    c.fillRoundRect(5, 5, 291, 89, 18, fill);
    int size = 64;
    font.setPixelSize(size);
    while (size > 20 && font.width(word) > 260) {
        size -= 2;
        font.setPixelSize(size);
    }
    const float x = (296 - font.width(word)) / 2;
    const float baseline = 47 + size * 0.36f;
    c.text(font, x + 3, baseline + 3, word, rgb(0, 0, 0, 110));
    c.text(font, x, baseline, word, rgb(255, 255, 255));
    return c;
}

// Grids for one quadrant (axes along the left column and the bottom row),
// two (vertical axis in the middle column) and four (both axes centred).
Canvas grid(int verticalAxisColumn, int horizontalAxisRow) {
    Canvas c(geometry::kGridPictureWidth, geometry::kGridPictureHeight);
    const float left = kGridLeft;
    const float top = kGridTop;
    const float right = kGridLeft + kGridStep * (kColumns - 1);
    const float bottom = kGridTop + kGridStep * (kRows - 1);
    const Rgba lineColour = rgb(60, 90, 120, 120);
    for (int col = 0; col < kColumns; ++col) {
        const float x = left + kGridStep * col;
        c.line(x, top, x, bottom, 2, lineColour);
    }
    for (int row = 0; row < kRows; ++row) {
        const float y = top + kGridStep * row;
        c.line(left, y, right, y, 2, lineColour);
    }
    const Rgba axis = rgb(25, 45, 110);
    const float ax = left + kGridStep * verticalAxisColumn;
    const float ay = top + kGridStep * horizontalAxisRow;
    c.line(left - (verticalAxisColumn == 0 ? 0 : 24), ay, right + 28, ay, 5, axis);
    c.line(ax, bottom + (horizontalAxisRow == kRows - 1 ? 0 : 24), ax, top - 30, 5, axis);
    c.fillPolygon({right + 44, ay, right + 26, ay - 11, right + 26, ay + 11}, axis);
    c.fillPolygon({ax, top - 46, ax - 11, top - 28, ax + 11, top - 28}, axis);
    for (int col = 0; col < kColumns; ++col) {
        for (int row = 0; row < kRows; ++row) {
            const float x = left + kGridStep * col;
            const float y = top + kGridStep * row;
            c.fillCircle(x, y, 5.5f, rgb(255, 255, 255));
            c.fillCircle(x, y, 4, axis);
        }
    }
    return c;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <bold TrueType font>\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    Font font(argv[2]);
    if (!font.ok()) {
        std::fprintf(stderr, "make_pictures: cannot use the font %s\n", argv[2]);
        return 1;
    }
    bool ok = save(background(), out, "background.png");
    ok = save(ball(), out, "ball.png") && ok;
    ok = save(banner(font, "SAVED!", rgb(46, 170, 70), rgb(255, 255, 255)), out, "saved.png") && ok;
    ok = save(banner(font, "MISSED!", rgb(225, 60, 55), rgb(255, 255, 255)), out, "missed.png") &&
         ok;
    ok = save(grid(0, geometry::kBottomRow), out, "grid1.png") && ok;
    ok = save(grid(geometry::kMiddleColumn, geometry::kBottomRow), out, "grid2.png") && ok;
    ok = save(grid(geometry::kMiddleColumn, geometry::kMiddleRow), out, "grid4.png") && ok;
    return ok ? 0 : 1;
}
