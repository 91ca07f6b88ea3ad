// gk_make_scenes <folder> [scene ...]: records the scripted camera scenes
// into <folder>/<scene>, one fakenect recording each (all scenes when none
// is named), played back at 30 frames per second.
#include "Recording.h"
#include "Scene.h"

#include <cstdio>
#include <filesystem>
#include <vector>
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
        if (!scenes::record(*scene, root / scene->name)) {
            return 1;
        }
    }
    return 0;
}
