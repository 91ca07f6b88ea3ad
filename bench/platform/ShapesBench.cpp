#include "ofMesh.h"
#include "ofPolyline.h"
#include "ofTessellator.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// A silhouette-like outline of 600 whole-pixel points: a blob with ragged
// edges, as the contour finder hands them over.
std::vector<ofPoint> silhouette() {
    std::vector<ofPoint> points;
    const int n = 600;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double r = 150 + 40 * std::sin(5 * a) + 3 * ((i * 7) % 4);
        points.emplace_back(std::round(320 + r * std::cos(a)), std::round(240 + r * std::sin(a)));
    }
    return points;
}

// The outline that a depth camera's ragged body edge gives once traced: a
// body 500 rows high whose left and right edges stick out by 2 to 6 pixels
// in every row, one pixel high, so the trace runs out along the row and
// back over itself (a zero-width spike) and then steps diagonally to the
// next row: three whole-pixel points per row and side, 3,000 in all.
std::vector<ofPoint> raggedSilhouette() {
    const int top = 50;
    const int rows = 500;
    auto base = [](int row) {
        return static_cast<float>(std::lround(90 + 60 * std::sin(M_PI * row / 500.0)));
    };
    auto reach = [](int row, int side) {
        return static_cast<float>(2 + ((row * 2654435761u + side * 40503u) >> 13) % 5);
    };
    std::vector<ofPoint> points;
    for (int r = 0; r < rows; ++r) { // down the right edge
        const float x = 320 + base(r);
        const float y = static_cast<float>(top + r);
        points.emplace_back(x, y);
        points.emplace_back(x + reach(r, 1), y);
        points.emplace_back(x + 1, y);
    }
    for (int r = rows - 1; r >= 0; --r) { // up the left edge
        const float x = 320 - base(r);
        const float y = static_cast<float>(top + r);
        points.emplace_back(x, y);
        points.emplace_back(x - reach(r, -1), y);
        points.emplace_back(x - 1, y);
    }
    return points;
}

void BM_SimplifyAndTessellate(benchmark::State& state) {
    const std::vector<ofPoint> points = silhouette();
    const float tolerance = static_cast<float>(state.range(0));
    for (auto _ : state) {
        ofPolyline outline(points);
        outline.close();
        outline.simplify(tolerance);
        ofMesh mesh;
        ofTessellator().tessellateToMesh(outline, OF_POLY_WINDING_NONZERO, mesh);
        benchmark::DoNotOptimize(mesh.getNumVertices());
    }
}
BENCHMARK(BM_SimplifyAndTessellate)->Arg(0)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// What the game does with one ragged blob for a drawn silhouette, at the
// "outline simplify" values 0 and 1.88 (the default), and its two halves.
void raggedCase(benchmark::State& state, float tolerance, bool simplify, bool tessellate) {
    const std::vector<ofPoint> points = raggedSilhouette();
    ofPolyline simplified(points);
    simplified.simplify(tolerance);
    ofMesh mesh;
    for (auto _ : state) {
        if (simplify) {
            ofPolyline outline(points);
            outline.setClosed(true);
            outline.simplify(tolerance);
            benchmark::DoNotOptimize(outline.size());
            if (tessellate) {
                ofTessellator().tessellateToMesh(outline, OF_POLY_WINDING_NONZERO, mesh, false);
            }
        } else {
            ofTessellator().tessellateToMesh(simplified, OF_POLY_WINDING_NONZERO, mesh, false);
        }
        benchmark::DoNotOptimize(mesh.getNumVertices());
    }
    state.counters["points"] = static_cast<double>(points.size());
    state.counters["kept"] = static_cast<double>(simplified.size());
}

void BM_RaggedSimplifyAndTessellate(benchmark::State& state, float tolerance) {
    raggedCase(state, tolerance, true, true);
}
void BM_RaggedSimplify(benchmark::State& state, float tolerance) {
    raggedCase(state, tolerance, true, false);
}
void BM_RaggedTessellate(benchmark::State& state, float tolerance) {
    raggedCase(state, tolerance, false, true);
}
BENCHMARK_CAPTURE(BM_RaggedSimplifyAndTessellate, simplify_0, 0.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaggedSimplifyAndTessellate, simplify_1_88, 1.88f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaggedSimplify, simplify_0, 0.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaggedSimplify, simplify_1_88, 1.88f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaggedTessellate, simplify_0, 0.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RaggedTessellate, simplify_1_88, 1.88f)->Unit(benchmark::kMillisecond);

void BM_Inside(benchmark::State& state) {
    const ofPolyline outline(silhouette());
    for (auto _ : state) {
        benchmark::DoNotOptimize(outline.inside(320, 240));
    }
}
BENCHMARK(BM_Inside);

} // namespace
