// gk_make_scenes <folder> [scene ...]: records the scripted camera scenes
// into <folder>/<scene>, one fakenect recording each (all scenes when none
// is named), played back at 30 frames per second.
#include "FakenectWriter.h"
#include "Scene.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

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
    return writer.finish();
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
