#include "AnimatedPoint.h"
#include "AnimationCurves.h"

#include <benchmark/benchmark.h>

namespace {

// One curve evaluation per iteration, over a sweep of progress values.
void BM_CurveValue(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluateCurve(kind, x));
        x += 1.0f / 1024;
        if (x > 1) {
            x = 0;
        }
    }
    state.SetLabel(curveKindName(kind));
}
BENCHMARK(BM_CurveValue)->DenseRange(0, 15);

// What the game does with its ball timer each frame: step it, ask whether it
// is busy, read where it is.
void BM_PointFrame(benchmark::State& state) {
    AnimatedPoint point;
    point.setCurveKind(EASE_IN);
    point.setRunSeconds(0.5f);
    for (auto _ : state) {
        if (!point.isBusy()) {
            point.moveToAfterDelay(ofPoint(512, 710, 0), 0.2f);
        }
        point.advance(1.0f / 30);
        benchmark::DoNotOptimize(point.currentPosition());
    }
}
BENCHMARK(BM_PointFrame);

} // namespace
