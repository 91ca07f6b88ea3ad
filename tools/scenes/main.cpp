// gk_make_scenes <folder> [scene ...]: records the scripted camera scenes
// into <folder>/<scene>, one fakenect recording each (all scenes when none
// is named), played back at 30 frames per second.
#include "FakenectWriter.h"
#include "Scene.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

bool record(const scenes::Scene& scene, const std::filesystem::path& folder) {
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

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gk_make_scenes <folder> [scene ...]\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::vector<scenes::Scene> all = scenes::allScenes();
    std::vector<const scenes::Scene*> chosen;
    if (argc == 2) {
        for (const scenes::Scene& scene : all) {
            chosen.push_back(&scene);
        }
    }
    for (int i = 2; i < argc; ++i) {
        const scenes::Scene* scene = scenes::findScene(all, argv[i]);
        if (scene == nullptr) {
            std::fprintf(stderr, "gk_make_scenes: no scene named %s\n", argv[i]);
            return 2;
        }
        chosen.push_back(scene);
    }
    for (const scenes::Scene* scene : chosen) {
        if (!record(*scene, root / scene->name)) {
            return 1;
        }
    }
    return 0;
}
