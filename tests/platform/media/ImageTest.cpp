#include "CaseName.h"
#include "FileText.h"
#include "GlTestWindow.h"
#include "TempFolder.h"
#include "ofGraphics.h"
#include "ofImage.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using gktest::readPixel;

// Writes a picture of w x h pixels, given as RGBA rows from the top, in the
// chosen format.
void writePicture(const std::string& path, int w, int h, const std::vector<ofColor>& pixels,
                  FREE_IMAGE_FORMAT format = FIF_PNG) {
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 32);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const ofColor& c = pixels[static_cast<size_t>(y * w + x)];
            line[x * 4 + FI_RGBA_RED] = c.r;
            line[x * 4 + FI_RGBA_GREEN] = c.g;
            line[x * 4 + FI_RGBA_BLUE] = c.b;
            line[x * 4 + FI_RGBA_ALPHA] = c.a;
        }
    }
    ASSERT_TRUE(FreeImage_Save(format, bitmap, path.c_str(), 0));
    FreeImage_Unload(bitmap);
}

const ofColor kRed(255, 0, 0, 255);
const ofColor kGreen(0, 255, 0, 255);
const ofColor kBlue(0, 0, 255, 255);
const ofColor kWhite(255, 255, 255, 255);

void expectNear(const ofColor& actual, const ofColor& expected, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(actual.r, expected.r, 6);
    EXPECT_NEAR(actual.g, expected.g, 6);
    EXPECT_NEAR(actual.b, expected.b, 6);
}

class ImageTest : public gktest::GlTest {
protected:
    gktest::InTempFolder dir;

    // A 2x2 picture: red, green on top; blue, white below.
    void writeQuadrants(const std::string& name) {
        writePicture(dir.dataPath(name).string(), 2, 2, {kRed, kGreen, kBlue, kWhite});
    }
};

TEST_F(ImageTest, DrawsStretchedUprightAndTinted) {
    writeQuadrants("quad.png");
    ofImage image;
    ASSERT_TRUE(image.loadImage("quad.png"));
    EXPECT_TRUE(image.isAllocated());
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 2);

    ofSetColor(255, 128, 64);
    image.draw(100, 100, 200, 100);
    // Each quadrant's middle shows its own texel, multiplied by the tint.
    expectNear(readPixel(150, 125), ofColor(255, 0, 0), "top left");
    expectNear(readPixel(250, 125), ofColor(0, 128, 0), "top right");
    expectNear(readPixel(150, 175), ofColor(0, 0, 64), "bottom left");
    expectNear(readPixel(250, 175), ofColor(255, 128, 64), "bottom right");
    // The stretched rectangle ends exactly at its edges.
    expectNear(readPixel(99, 150), ofColor(0, 0, 0), "left of it");
    expectNear(readPixel(300, 150), ofColor(0, 0, 0), "right of it");
    expectNear(readPixel(150, 99), ofColor(0, 0, 0), "above it");
    expectNear(readPixel(150, 200), ofColor(0, 0, 0), "below it");
    EXPECT_EQ(ofGetColor(), ofColor(255, 128, 64, 255));
}

TEST_F(ImageTest, DrawAtOwnSizeAndTranslucentPixelsBlend) {
    const ofColor halfRed(255, 0, 0, 128);
    writePicture(dir.dataPath("half.png").string(), 4, 4, std::vector<ofColor>(16, halfRed));
    ofImage image;
    ASSERT_TRUE(image.loadImage("half.png"));
    ofEnableAlphaBlending();
    image.draw(10, 10);
    ofDisableAlphaBlending();
    expectNear(readPixel(11, 11), ofColor(128, 0, 0), "inside");
    expectNear(readPixel(14, 14), ofColor(0, 0, 0), "beyond its own size");
}

TEST_F(ImageTest, FormatIsTakenFromContentBeforeExtension) {
    // A PNG under a misleading extension is read as a PNG.
    writePicture(dir.dataPath("really-png.jpg").string(), 3, 1, {kBlue, kBlue, kBlue});
    ofImage png;
    EXPECT_TRUE(png.loadImage("really-png.jpg"));
    EXPECT_EQ(png.getWidth(), 3);

    // Wireless bitmaps carry no signature, so only the extension tells them.
    FIBITMAP* white = FreeImage_Allocate(3, 2, 1);
    for (int y = 0; y < 2; ++y) {
        FreeImage_GetScanLine(white, y)[0] = 0xFF;
    }
    const std::string wbmpPath = dir.dataPath("white.wbmp").string();
    ASSERT_TRUE(FreeImage_Save(FIF_WBMP, white, wbmpPath.c_str(), 0));
    FreeImage_Unload(white);
    ASSERT_EQ(FreeImage_GetFileType(wbmpPath.c_str(), 0), FIF_UNKNOWN);

    ofImage wbmp;
    ASSERT_TRUE(wbmp.loadImage("white.wbmp"));
    EXPECT_EQ(wbmp.getWidth(), 3);
    EXPECT_EQ(wbmp.getHeight(), 2);
    ofSetColor(0, 255, 0);
    wbmp.draw(0, 0, 30, 20);
    expectNear(readPixel(15, 10), kGreen, "white picture tinted green");
}

struct BadPicture {
    const char* name;
    const char* bytes; // nullptr: no file at all
    friend void PrintTo(const BadPicture& file, std::ostream* out) { *out << file.name; }
};

class BadPictureTest : public ImageTest, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(BadPictureTest, LogsTheNameAndStaysEmptyAndDrawsNothing) {
    const BadPicture& bad = GetParam();
    if (bad.bytes != nullptr) {
        gktest::writeFile(dir.dataPath(bad.name), bad.bytes);
    }
    // An earlier picture does not survive a failed load.
    writeQuadrants("good.png");
    ofImage image;
    ASSERT_TRUE(image.loadImage("good.png"));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(image.loadImage(bad.name));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("Couldn't load image from ") + bad.name + "\n");
    EXPECT_FALSE(image.isAllocated());
    EXPECT_EQ(image.getWidth(), 0);
    EXPECT_EQ(image.getHeight(), 0);

    // Every draw warns again and leaves the screen as it was.
    for (int i = 0; i < 2; ++i) {
        testing::internal::CaptureStdout();
        image.draw(0, 0, 100, 100);
        image.draw(0, 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "ofImage: draw called on an empty image\n"
                  "ofImage: draw called on an empty image\n");
    }
    expectNear(readPixel(50, 50), ofColor(0, 0, 0), "nothing drawn");
}

INSTANTIATE_TEST_SUITE_P(Files, BadPictureTest,
                         ::testing::Values(BadPicture{"missing.png", nullptr},
                                           BadPicture{"empty.png", ""},
                                           BadPicture{"garbage.png", "this is not a picture"},
                                           BadPicture{"cut.png", "\x89PNG\r\n\x1a\n"}),
                         [](const auto& info) { return gktest::caseName(info.param.name); });

// PNG chunks end in the CRC-32 of their type and data.
uint32_t crc32Of(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xFFFFFFFFu;
}

std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<uint32_t>(data.size())) + type + data +
           bigEndian(crc32Of(type + data));
}

// A one-bit grey PNG that declares side x side pixels but holds the data of
// its first row only: its header is whole, and decoding it runs out of data.
std::string hugePngWithOneRow(uint32_t side) {
    const std::string header =
        bigEndian(side) + bigEndian(side) + std::string("\x01\x00\x00\x00\x00", 5);
    const uint32_t rowBytes = 1 + (side + 7) / 8; // filter byte, then the pixels
    // A zlib stream with one stored block, not the last, and no end.
    std::string stream("\x78\x01\x00", 3);
    stream += static_cast<char>(rowBytes & 0xFF);
    stream += static_cast<char>(rowBytes >> 8);
    stream += static_cast<char>(~rowBytes & 0xFF);
    stream += static_cast<char>((~rowBytes >> 8) & 0xFF);
    stream += std::string(rowBytes, '\0');
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", stream) + pngChunk("IEND", "");
}

std::vector<std::string> pictureLibraryMessages;

void recordPictureLibraryMessage(FREE_IMAGE_FORMAT /*format*/, const char* message) {
    pictureLibraryMessages.emplace_back(message);
}

TEST_F(ImageTest, PictureDeclaredLargerThanATextureIsRefusedBeforeItsPixelsAreRead) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    ASSERT_GT(maxSize, 0);
    gktest::writeFile(dir.dataPath("huge.png"),
                      hugePngWithOneRow(static_cast<uint32_t>(maxSize) + 1));

    // The picture library reports through this hook when decoding fails,
    // here for the missing rows; refused from the header, nothing is decoded.
    pictureLibraryMessages.clear();
    FreeImage_SetOutputMessage(recordPictureLibraryMessage);
    ofImage image;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(image.loadImage("huge.png"));
    const std::string logged = testing::internal::GetCapturedStderr();
    FreeImage_SetOutputMessage(nullptr);

    EXPECT_EQ(logged, "Couldn't load image from huge.png\n");
    EXPECT_FALSE(image.isAllocated());
    EXPECT_TRUE(pictureLibraryMessages.empty()) << pictureLibraryMessages.front();

    // The same kind of file within the limit is decoded as before: the
    // library then reports its missing rows.
    gktest::writeFile(dir.dataPath("short.png"), hugePngWithOneRow(64));
    FreeImage_SetOutputMessage(recordPictureLibraryMessage);
    testing::internal::CaptureStderr();
    image.loadImage("short.png");
    testing::internal::GetCapturedStderr();
    FreeImage_SetOutputMessage(nullptr);
    EXPECT_FALSE(pictureLibraryMessages.empty());
}

TEST_F(ImageTest, NeverLoadedPictureIsEmpty) {
    ofImage image;
    EXPECT_FALSE(image.isAllocated());
    EXPECT_EQ(image.getWidth(), 0);
    testing::internal::CaptureStdout();
    image.draw(0, 0, 10, 10);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("empty image"), std::string::npos);
}

TEST_F(ImageTest, LoadsAgainAfterThePictureLibraryIsClosed) {
    writeQuadrants("quad.png");
    ofImage before;
    ASSERT_TRUE(before.loadImage("quad.png"));
    ofCloseFreeImage();
    ofCloseFreeImage();
    ofImage after;
    EXPECT_TRUE(after.loadImage("quad.png"));
    EXPECT_EQ(after.getWidth(), 2);
}

} // namespace
