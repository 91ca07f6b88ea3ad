#include "FakenectWriter.h"

#include "ofxKinectDepth.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {
// Recording seconds start here rather than at 0 so every name carries the
// same kind of number a real recording would.
constexpr double kFirstSecond = 1000.0;
} // namespace

FakenectWriter::FakenectWriter(const std::string& folder) : folder_(folder) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    index_ = std::fopen((folder_ + "/INDEX.txt").c_str(), "w");
    ok_ = index_ != nullptr;
}

FakenectWriter::~FakenectWriter() {
    finish();
}

bool FakenectWriter::addFrame(const uint16_t* depthMillimetres, const uint8_t* rgb) {
    if (index_ == nullptr || depthMillimetres == nullptr) {
        ok_ = false;
        return false;
    }
    const int frame = frames_++;
    const double seconds = kFirstSecond + static_cast<double>(frame) / kFramesPerSecond;
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%.6f-%d", seconds, frame);

    std::vector<uint16_t> raw(kWidth * kHeight);
    for (size_t i = 0; i < raw.size(); ++i) {
        raw[i] = ofxKinectMillimetresToRaw(depthMillimetres[i]);
    }
    const std::string depthName = std::string("d-") + stamp + ".pgm";
    bool written =
        writeOrLink(depthName, "P5 640 480 65535\n", reinterpret_cast<const uint8_t*>(raw.data()),
                    raw.size() * 2, lastDepth_);
    if (written) {
        written = std::fprintf(index_, "%s\n", depthName.c_str()) > 0;
    }
    if (written && rgb != nullptr) {
        const std::string videoName = std::string("r-") + stamp + ".ppm";
        written =
            writeOrLink(videoName, "P6 640 480 255\n", rgb, kWidth * kHeight * 3, lastVideo_) &&
            std::fprintf(index_, "%s\n", videoName.c_str()) > 0;
    }
    ok_ = ok_ && written;
    return written;
}

bool FakenectWriter::finish() {
    if (index_ != nullptr) {
        ok_ = (std::fclose(index_) == 0) && ok_;
        index_ = nullptr;
    }
    return ok_;
}

bool FakenectWriter::writeFile(const std::string& name, const std::string& header, const void* data,
                               size_t bytes) {
    std::FILE* file = std::fopen((folder_ + "/" + name).c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
                   std::fwrite(data, 1, bytes, file) == bytes;
    written = (std::fclose(file) == 0) && written;
    return written;
}

bool FakenectWriter::writeOrLink(const std::string& name, const std::string& header,
                                 const uint8_t* data, size_t bytes, LastFile& last) {
    // Recorded scenes hold still most of the time, and fakenect opens each
    // frame by the name INDEX.txt lists, so a frame equal to the one before
    // it becomes a hard link to that file: minutes of recording then take
    // megabytes instead of gigabytes.
    if (!last.name.empty() && last.content.size() == bytes &&
        std::equal(data, data + bytes, last.content.begin())) {
        std::error_code error;
        std::filesystem::create_hard_link(folder_ + "/" + last.name, folder_ + "/" + name, error);
        if (!error) {
            return true;
        }
    }
    if (!writeFile(name, header, data, bytes)) {
        return false;
    }
    last.name = name;
    last.content.assign(data, data + bytes);
    return true;
}
