#include "Recording.h"

#include "FakenectWriter.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace scenes {
namespace {

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The scenes hold still most of the time, and fakenect opens each frame by
// the name that INDEX.txt lists, so a frame equal to the one before it can
// be a hard link to that one's file: a two-minute recording then takes a few
// megabytes instead of gigabytes.
bool linkRepeatedFrames(const std::filesystem::path& folder) {
    std::ifstream index(folder / "INDEX.txt");
    std::string name;
    std::filesystem::path previous;
    std::string previousContent;
    while (std::getline(index, name)) {
        if (name.empty()) {
            continue;
        }
        const std::filesystem::path file = folder / name;
        std::string content = readWhole(file);
        if (!previous.empty() && content == previousContent) {
            std::error_code error;
            std::filesystem::remove(file, error);
            std::filesystem::create_hard_link(previous, file, error);
            if (error) {
                std::fprintf(stderr, "gk_make_scenes: cannot link %s: %s\n", file.c_str(),
                             error.message().c_str());
                return false;
            }
            continue;
        }
        previous = file;
        previousContent = std::move(content);
    }
    return true;
}

} // namespace

bool record(const Scene& scene, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "gk_make_scenes: cannot make %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return false;
    }
    FakenectWriter writer(folder.string());
    const int frames = scene.frameCount();
    for (int i = 0; i < frames; ++i) {
        const std::vector<uint16_t> depth = scene.renderFrame(i);
        writer.addFrame(depth.data(), nullptr);
    }
    return writer.finish() && linkRepeatedFrames(folder);
}

} // namespace scenes
