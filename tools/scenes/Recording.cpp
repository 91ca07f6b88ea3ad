/*
 * Turns a scene into a fakenect recording: the folder is wiped and recreated, then every frame is
 * rendered and passed to a FakenectWriter.
 */
#include "Recording.h"

#include "FakenectWriter.h"

#include <cstdio>
#include <vector>

namespace scenes {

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
        // The result of addFrame is not checked here; finish returns false if any frame failed to
        // write.
        writer.addFrame(depth.data(), nullptr);
    }
    return writer.finish();
}

} // namespace scenes
