#include "ofImage.h"

#include "ofLog.h"
#include "ofUtils.h"

#include <FreeImage.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

bool freeImageStarted = false;

void startFreeImage() {
    if (!freeImageStarted) {
        FreeImage_Initialise();
        freeImageStarted = true;
    }
}

FREE_IMAGE_FORMAT formatOf(const std::string& path) {
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    if (format == FIF_UNKNOWN) {
        format = FreeImage_GetFIFFromFilename(path.c_str());
    }
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) {
        return FIF_UNKNOWN;
    }
    return format;
}

// Whether the picture's header declares a size that no texture here can
// hold. Reading the header alone is cheap, while decoding a small file that
// declares a huge picture costs seconds and gigabytes before the texture
// would refuse it anyway. Formats that cannot give their size without
// decoding are let through; the texture still refuses them afterwards.
bool declaresTooLarge(FREE_IMAGE_FORMAT format, const std::string& path) {
    if (!FreeImage_FIFSupportsNoPixels(format)) {
        return false;
    }
    FIBITMAP* header = FreeImage_Load(format, path.c_str(), FIF_LOAD_NOPIXELS);
    if (header == nullptr) {
        return false;
    }
    const unsigned width = FreeImage_GetWidth(header);
    const unsigned height = FreeImage_GetHeight(header);
    FreeImage_Unload(header);
    constexpr unsigned kIntMax = static_cast<unsigned>(INT_MAX);
    return width > kIntMax || height > kIntMax ||
           !ofTexture::fits(static_cast<int>(width), static_cast<int>(height));
}

// Any picture FreeImage reads, as 8-bit BGRA in FreeImage's own layout, or
// null. High-bit-depth and floating-point pictures go through the standard
// type first, since the 32-bit conversion takes only a few types directly.
FIBITMAP* toBgra(FIBITMAP* source) {
    FIBITMAP* converted = FreeImage_ConvertTo32Bits(source);
    if (converted == nullptr) {
        FIBITMAP* standard = FreeImage_ConvertToStandardType(source, TRUE);
        if (standard != nullptr) {
            converted = FreeImage_ConvertTo32Bits(standard);
            FreeImage_Unload(standard);
        }
    }
    return converted;
}

// FreeImage keeps rows bottom-up; textures here take them top-down as RGBA.
std::vector<uint8_t> rgbaRowsFromTop(FIBITMAP* bgra, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const BYTE* line = FreeImage_GetScanLine(bgra, height - 1 - y);
        uint8_t* out = &pixels[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            out[x * 4 + 0] = line[x * 4 + FI_RGBA_RED];
            out[x * 4 + 1] = line[x * 4 + FI_RGBA_GREEN];
            out[x * 4 + 2] = line[x * 4 + FI_RGBA_BLUE];
            out[x * 4 + 3] = line[x * 4 + FI_RGBA_ALPHA];
        }
    }
    return pixels;
}

} // namespace

bool ofImage::loadImage(const std::string& name) {
    clear();
    startFreeImage();

    const std::string path = ofToDataPath(name);
    const FREE_IMAGE_FORMAT format = formatOf(path);
    const bool readable = format != FIF_UNKNOWN && !declaresTooLarge(format, path);
    FIBITMAP* source = readable ? FreeImage_Load(format, path.c_str(), 0) : nullptr;
    FIBITMAP* bgra = source == nullptr ? nullptr : toBgra(source);
    if (source != nullptr) {
        FreeImage_Unload(source);
    }

    if (bgra != nullptr) {
        const int width = static_cast<int>(FreeImage_GetWidth(bgra));
        const int height = static_cast<int>(FreeImage_GetHeight(bgra));
        // Stays empty when the picture is larger than a texture may be.
        texture_.loadData(rgbaRowsFromTop(bgra, width, height).data(), width, height, 4);
        FreeImage_Unload(bgra);
    }

    if (!texture_.isAllocated()) {
        ofLog(OF_LOG_ERROR, "Couldn't load image from %s", name.c_str());
        return false;
    }
    return true;
}

void ofImage::draw(float x, float y, float w, float h) const {
    if (!isAllocated()) {
        ofLog(OF_LOG_WARNING, "ofImage: draw called on an empty image");
        return;
    }
    texture_.draw(x, y, w, h);
}

void ofImage::draw(float x, float y) const {
    draw(x, y, static_cast<float>(getWidth()), static_cast<float>(getHeight()));
}

void ofCloseFreeImage() {
    if (freeImageStarted) {
        FreeImage_DeInitialise();
        freeImageStarted = false;
    }
}
