#include "GlTestWindow.h"
#include "TempFolder.h"
#include "ofxKinect.h"
#include "ofxKinectFakeBackend.h"
#include "testApp.h"

#include <GL/glew.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

// What one turn of the main loop costs the main thread (the update hook,
// then the draw hook) with two ragged silhouettes in view and "outline
// simplify" at 0, on the real game object in a 1024x768 window. Depth frames
// come through the camera kit's fake device. The rasteriser is made to
// finish outside the timed part, as the buffer swap would, so one turn's
// drawing does not spill into the next one's time.
namespace {

namespace fs = std::filesystem;

// A depth frame in millimetres, in the camera's own (unmirrored) view: two
// bodies at 2 m whose edges jump a few pixels from row to row and from
// column to column, as the edges of a depth camera's silhouettes do; `seed`
// moves the jumps, so consecutive frames differ like a camera's.
std::vector<uint16_t> raggedFrame(unsigned seed) {
    std::vector<uint16_t> mm(640 * 480, 4500);
    auto jag = [seed](int i, int salt) {
        const unsigned h = (static_cast<unsigned>(i) * 2654435761u) ^ (seed * 40503u + salt * 977u);
        const int jump = 1 + static_cast<int>((h >> 13) % 4);
        return (i % 2 == 0) ? jump : -jump;
    };
    const int lefts[2] = {20, 340};
    for (int b = 0; b < 2; ++b) {
        const int left = lefts[b];
        const int right = left + 270;
        for (int y = 15; y < 465; ++y) {
            const int from = left + 6 + jag(y, b * 4);
            const int to = right - 6 + jag(y, b * 4 + 1);
            for (int x = from; x < to; ++x) {
                const int top = 15 + 6 + jag(x, b * 4 + 2);
                const int bottom = 465 - 6 + jag(x, b * 4 + 3);
                if (y >= top && y < bottom) {
                    mm[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)] = 2000;
                }
            }
        }
    }
    return mm;
}

// The game's data folder copied to a private folder (without a settings
// file, so the panel starts from its defaults), which becomes the working
// directory.
// The game's data folder, less its settings file, so the defaults hold.
void copyGameData(const gktest::InTempFolder& folder) {
    for (const auto& entry : fs::directory_iterator(GK_GAME_DATA_DIR)) {
        if (entry.is_regular_file() && entry.path().filename() != "settings.xml") {
            fs::copy_file(entry.path(), folder.dataPath(entry.path().filename().string()));
        }
    }
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

// Argument: a new camera frame every n-th turn (1: in every turn, as when
// the camera and the loop both run at 30 per second).
void BM_TurnWithTwoRaggedSilhouettes(benchmark::State& state) {
    const int frameEvery = static_cast<int>(state.range(0));
    const gktest::InTempFolder folder(true, "gk-bench");
    copyGameData(folder);
    auto camera = std::make_shared<ofxKinectFakeBackend>(1);
    ofxKinect::setBackend(camera);
    gktest::beginGlFrame();
    auto app = std::make_unique<testApp>();
    app->onSetup();
    app->outlineSimplify.setValue(0.0f);
    // In play, so the frame shows what a game in progress shows.
    app->startScreen = 0;
    app->phase = testApp::PHASE_READY;

    std::vector<std::vector<uint16_t>> frames;
    for (unsigned seed = 0; seed < 8; ++seed) {
        frames.push_back(raggedFrame(seed));
    }
    // Warm up: textures uploaded, first throw armed.
    camera->pushDepthFrame(frames[0].data());
    app->onUpdate();
    app->onDraw();
    glFinish();

    std::vector<double> turnMs;
    std::vector<double> newFrameMs;
    std::vector<double> sameFrameMs;
    size_t turn = 0;
    for (auto _ : state) {
        const bool newFrame = turn % static_cast<size_t>(frameEvery) == 0;
        if (newFrame) {
            camera->pushDepthFrame(
                frames[(turn / static_cast<size_t>(frameEvery)) % frames.size()].data());
        }
        ++turn;
        gktest::beginGlFrame();
        const auto start = std::chrono::steady_clock::now();
        app->onUpdate();
        app->onDraw();
        const auto end = std::chrono::steady_clock::now();
        glFinish();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        turnMs.push_back(seconds * 1000);
        (newFrame ? newFrameMs : sameFrameMs).push_back(seconds * 1000);
    }
    size_t points = 0;
    for (const ofxCvBlob& blob : app->blobFinder.blobs) {
        points += blob.pts.size();
    }
    state.counters["blobs"] = static_cast<double>(app->blobFinder.blobs.size());
    state.counters["points"] = static_cast<double>(points);
    state.counters["p50_ms"] = percentile(turnMs, 0.50);
    state.counters["p99_ms"] = percentile(turnMs, 0.99);
    // With frames in some turns only the times fall in two groups; each is
    // told apart.
    if (!sameFrameMs.empty()) {
        state.counters["new_p50_ms"] = percentile(newFrameMs, 0.50);
        state.counters["new_p99_ms"] = percentile(newFrameMs, 0.99);
        state.counters["same_p50_ms"] = percentile(sameFrameMs, 0.50);
        state.counters["same_p99_ms"] = percentile(sameFrameMs, 0.99);
    }

    app->onExit();
    app.reset();
    ofxKinect::setBackend(nullptr);
}
BENCHMARK(BM_TurnWithTwoRaggedSilhouettes)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
