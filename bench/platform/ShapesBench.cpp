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

void BM_Inside(benchmark::State& state) {
    const ofPolyline outline(silhouette());
    for (auto _ : state) {
        benchmark::DoNotOptimize(outline.inside(320, 240));
    }
}
BENCHMARK(BM_Inside);

} // namespace
