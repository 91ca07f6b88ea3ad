// The silhouette chain from the recorded scenes' raw depth frames to the
// blobs: what the camera kit and the game run, against plain OpenCV doing
// the same cut and trace. Both chains must find the same blobs in every
// frame; the run ends with the ratio of their times.
#include "GameSilhouetteChain.h"
#include "PlainOpenCvChain.h"
#include "RecordedFrames.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<std::vector<uint16_t>> gFrames;

template <typename Chain> void runChain(benchmark::State& state) {
    Chain chain;
    size_t next = 0;
    for (auto _ : state) {
        chain.run(gFrames[next].data());
        benchmark::DoNotOptimize(chain);
        next = (next + 1) % gFrames.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GameChain(benchmark::State& state) {
    runChain<GameSilhouetteChain>(state);
}
void BM_PlainOpenCvChain(benchmark::State& state) {
    runChain<PlainOpenCvChain>(state);
}
BENCHMARK(BM_GameChain)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PlainOpenCvChain)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first frame on which the chains disagree, or -1.
long firstDisagreement() {
    GameSilhouetteChain game;
    PlainOpenCvChain plain;
    for (size_t i = 0; i < gFrames.size(); ++i) {
        game.run(gFrames[i].data());
        plain.run(gFrames[i].data());
        if (game.outlines() != plain.outlines()) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

// Keeps each benchmark's time per frame (the median when repeated) for the
// ratio printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (single || median)) {
                const std::string name = run.run_name.function_name;
                realMs[name] = run.GetAdjustedRealTime();
                cpuMs[name] = run.GetAdjustedCPUTime();
            }
        }
    }

    std::map<std::string, double> realMs;
    std::map<std::string, double> cpuMs;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    std::string error;
    gFrames =
        readRecordedFrames(GK_RECORDINGS_DIR, {"one-player", "two-players", "sidestep"}, error);
    if (gFrames.empty()) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
    }
    const long differing = firstDisagreement();
    if (differing >= 0) {
        std::fprintf(stderr,
                     "error: the game's chain and plain OpenCV find different blobs in "
                     "recorded frame %ld\n",
                     differing);
        return 1;
    }
    std::printf("%zu distinct recorded frames; both chains find the same blobs in each\n",
                gFrames.size());

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* game = "BM_GameChain";
    const char* plain = "BM_PlainOpenCvChain";
    if (reporter.realMs.count(game) && reporter.realMs.count(plain)) {
        std::printf("silhouette chain / plain OpenCV: %.2fx wall, %.2fx CPU\n",
                    reporter.realMs[game] / reporter.realMs[plain],
                    reporter.cpuMs[game] / reporter.cpuMs[plain]);
    }
    benchmark::Shutdown();
    return 0;
}
