// Checks the generated run-time data: the grid pictures must put their points
// exactly on the screen grid the game judges against, and every file the game
// loads must be there and readable.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct Picture {
    FIBITMAP* bitmap = nullptr;
    explicit Picture(const std::string& path) {
        FIBITMAP* loaded = FreeImage_Load(FIF_PNG, path.c_str(), 0);
        if (loaded != nullptr) {
            bitmap = FreeImage_ConvertTo32Bits(loaded);
            FreeImage_Unload(loaded);
        }
    }
    ~Picture() {
        if (bitmap != nullptr) {
            FreeImage_Unload(bitmap);
        }
    }
    int width() const { return static_cast<int>(FreeImage_GetWidth(bitmap)); }
    int height() const { return static_cast<int>(FreeImage_GetHeight(bitmap)); }
    // Channels of pixel (x, y), origin top left.
    int red(int x, int y) const { return at(x, y)[FI_RGBA_RED]; }
    int blue(int x, int y) const { return at(x, y)[FI_RGBA_BLUE]; }
    int alpha(int x, int y) const { return at(x, y)[FI_RGBA_ALPHA]; }

private:
    const BYTE* at(int x, int y) const {
        return FreeImage_GetScanLine(bitmap, height() - 1 - y) + 4 * x;
    }
};

// The grid picture is drawn at (70, 98) stretched to 887 x 477; the game's
// grid has its top-left point at screen (122, 150), 49 px apart, 17 x 9.
constexpr int kLeft = 70;
constexpr int kTop = 98;

// A grid coordinate is a pixel corner: the point's dark centre covers the four
// pixels around it, fully opaque, ringed in white.
bool isGridPoint(const Picture& p, int screenX, int screenY) {
    const int x = screenX - kLeft;
    const int y = screenY - kTop;
    for (int dy = -1; dy <= 0; ++dy) {
        for (int dx = -1; dx <= 0; ++dx) {
            if (p.alpha(x + dx, y + dy) != 255 || p.blue(x + dx, y + dy) < 80 ||
                p.red(x + dx, y + dy) > 60) {
                return false;
            }
        }
    }
    return p.red(x + 4, y) > 200 && p.red(x - 5, y) > 200 && p.red(x, y + 4) > 200 &&
           p.red(x, y - 5) > 200;
}

TEST(GeneratedGrid, PointsFallOnTheScreenGridInEveryPicture) {
    for (const char* name : {"data/grid1.png", "data/grid2.png", "data/grid4.png"}) {
        SCOPED_TRACE(name);
        const Picture p(name);
        ASSERT_NE(p.bitmap, nullptr);
        ASSERT_EQ(p.width(), 887);
        ASSERT_EQ(p.height(), 477);
        for (int col = 0; col < 17; ++col) {
            for (int row = 0; row < 9; ++row) {
                EXPECT_TRUE(isGridPoint(p, 122 + 49 * col, 150 + 49 * row))
                    << "column " << col << " row " << row;
            }
        }
        // Halfway between two points there is no point.
        EXPECT_FALSE(isGridPoint(p, 122 + 24, 150 + 24));
        // Nothing is drawn in the picture's corner, so the background shows.
        EXPECT_EQ(p.alpha(2, 2), 0);
    }
}

// An axis is a thick opaque line: opaque on the line halfway between two
// points, where a plain grid line is only translucent.
bool axisAtColumn(const Picture& p, int col) {
    return p.alpha(122 + 49 * col - kLeft, 150 + 49 * 3 + 24 - kTop) == 255;
}
bool axisAtRow(const Picture& p, int row) {
    return p.alpha(122 + 49 * 3 + 24 - kLeft, 150 + 49 * row - kTop) == 255;
}

TEST(GeneratedGrid, AxesStandWhereEachQuadrantSettingPutsThem) {
    struct Case {
        const char* name;
        int axisColumn;
        int axisRow;
    };
    for (const Case& c : {Case{"data/grid1.png", 0, 8}, Case{"data/grid2.png", 8, 8},
                          Case{"data/grid4.png", 8, 4}}) {
        SCOPED_TRACE(c.name);
        const Picture p(c.name);
        ASSERT_NE(p.bitmap, nullptr);
        for (int col = 0; col < 17; ++col) {
            EXPECT_EQ(axisAtColumn(p, col), col == c.axisColumn) << "column " << col;
        }
        for (int row = 0; row < 9; ++row) {
            EXPECT_EQ(axisAtRow(p, row), row == c.axisRow) << "row " << row;
        }
    }
}

TEST(GeneratedData, EveryFileTheGameLoadsIsThereAndReadable) {
    struct Expected {
        const char* name;
        int width;
        int height;
    };
    for (const Expected& e :
         {Expected{"data/background.png", 1024, 768}, Expected{"data/ball.png", 75, 75},
          Expected{"data/saved.png", 300, 100}, Expected{"data/missed.png", 300, 100}}) {
        SCOPED_TRACE(e.name);
        const Picture p(e.name);
        ASSERT_NE(p.bitmap, nullptr);
        EXPECT_EQ(p.width(), e.width);
        EXPECT_EQ(p.height(), e.height);
    }
    auto startsWith = [](const char* path, const std::string& magic) {
        std::ifstream in(path, std::ios::binary);
        std::string head(magic.size(), '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        return in.good() && head == magic;
    };
    EXPECT_TRUE(startsWith("data/miss.wav", "RIFF"));
    // LAME writes an ID3 tag or starts straight with an MPEG frame sync.
    for (const char* mp3 : {"data/crowd.mp3", "data/save.mp3"}) {
        std::ifstream in(mp3, std::ios::binary);
        unsigned char head[3] = {0, 0, 0};
        in.read(reinterpret_cast<char*>(head), 3);
        EXPECT_TRUE((head[0] == 'I' && head[1] == 'D' && head[2] == '3') ||
                    (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0))
            << mp3;
    }
    EXPECT_TRUE(startsWith("data/ANDYB.ttf", std::string("\0\1\0\0", 4)));
}

} // namespace
