/*
 * Reads the distinct raw depth frames of several recorded scenes. Each scene's INDEX.txt names its
 * files, and only lines beginning "d-" are depth frames. Each file is read once however often it
 * is listed, because a repeat is recognised by device and inode across all scenes. A missing
 * index, a file `stat` cannot reach or a malformed frame empties the whole result and sets
 * `error`.
 */
#include "RecordedFrames.h"

#include <sys/stat.h>

#include <fstream>
#include <set>
#include <utility>

namespace {

constexpr int kPixels = 640 * 480;
const std::string kHeader = "P5 640 480 65535\n";

bool readFrame(const std::string& path, std::vector<uint16_t>& frame) {
    std::ifstream in(path, std::ios::binary);
    std::string header(kHeader.size(), '\0');
    // The header must match byte for byte, trailing newline included; a file shorter than it fails
    // here.
    if (!in.read(header.data(), static_cast<std::streamsize>(header.size())) || header != kHeader) {
        return false;
    }
    frame.resize(kPixels);
    // A file with fewer than 640 x 480 values after the header fails; bytes beyond that are
    // ignored, and values keep the stored byte order.
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(frame.data()), kPixels * sizeof(uint16_t)));
}

} // namespace

std::vector<std::vector<uint16_t>> readRecordedFrames(const std::string& recordingsFolder,
                                                      const std::vector<std::string>& scenes,
                                                      std::string& error) {
    std::vector<std::vector<uint16_t>> frames;
    std::set<std::pair<dev_t, ino_t>> seen;
    for (const std::string& scene : scenes) {
        const std::string folder = recordingsFolder + "/" + scene;
        std::ifstream index(folder + "/INDEX.txt");
        if (!index) {
            error = "no recording at " + folder;
            return {};
        }
        for (std::string name; std::getline(index, name);) {
            // A prefix test: `rfind` from position 0 only matches at the start.
            if (name.rfind("d-", 0) != 0) {
                continue;
            }
            const std::string path = folder + "/" + name;
            struct stat info {};
            if (stat(path.c_str(), &info) != 0) {
                error = "cannot read " + path;
                return {};
            }
            // `seen` spans all scenes, so a file linked from two scenes is also kept only once.
            if (!seen.insert({info.st_dev, info.st_ino}).second) {
                continue;
            }
            std::vector<uint16_t> frame;
            if (!readFrame(path, frame)) {
                error = "not a raw depth frame: " + path;
                return {};
            }
            frames.push_back(std::move(frame));
        }
    }
    // When frames were found, `error` is left untouched.
    if (frames.empty()) {
        error = "no depth frames in " + recordingsFolder;
    }
    return frames;
}
