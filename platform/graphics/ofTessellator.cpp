#include "ofTessellator.h"

#include "ofLog.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <deque>
#include <vector>

namespace {

using Vertex = std::array<GLdouble, 3>;

// Everything one tessellation call shares with GLU's callbacks. The input
// and combined vertices live here, at fixed addresses, until the call ends.
struct Run {
    std::vector<Vertex> input;
    std::deque<Vertex> combined;
    std::vector<ofPoint> triangles;
    bool failed = false;
};

GLenum windingRule(ofPolyWindingMode mode) {
    switch (mode) {
    case OF_POLY_WINDING_ODD:
        return GLU_TESS_WINDING_ODD;
    case OF_POLY_WINDING_NONZERO:
        return GLU_TESS_WINDING_NONZERO;
    case OF_POLY_WINDING_POSITIVE:
        return GLU_TESS_WINDING_POSITIVE;
    case OF_POLY_WINDING_NEGATIVE:
        return GLU_TESS_WINDING_NEGATIVE;
    case OF_POLY_WINDING_ABS_GEQ_TWO:
        return GLU_TESS_WINDING_ABS_GEQ_TWO;
    }
    return GLU_TESS_WINDING_ODD;
}

// With an edge-flag callback installed GLU emits independent triangles only,
// so the primitive type needs no handling.
void GLAPIENTRY onBegin(GLenum, void*) {}

void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}

void GLAPIENTRY onVertex(void* vertexData, void* runData) {
    const auto* v = static_cast<const GLdouble*>(vertexData);
    static_cast<Run*>(runData)->triangles.emplace_back(
        static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
}

void GLAPIENTRY onCombine(GLdouble coords[3], void* /*neighbours*/[4], GLfloat /*weights*/[4],
                          void** outData, void* runData) {
    auto* run = static_cast<Run*>(runData);
    run->combined.push_back({coords[0], coords[1], coords[2]});
    *outData = run->combined.back().data();
}

void GLAPIENTRY onError(GLenum, void* runData) {
    static_cast<Run*>(runData)->failed = true;
}

using Callback = void(GLAPIENTRY*)();

bool anyNan(const std::vector<Vertex>& vertices) {
    for (const Vertex& v : vertices) {
        if (std::isnan(v[0]) || std::isnan(v[1]) || std::isnan(v[2])) {
            return true;
        }
    }
    return false;
}

// True when b is a point where the outline turns straight back on itself
// (a -> b -> c along one line), or repeats a point.
bool turnsBack(const Vertex& a, const Vertex& b, const Vertex& c) {
    const double ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
    const double vx = c[0] - b[0], vy = c[1] - b[1], vz = c[2] - b[2];
    const bool collinear =
        uy * vz - uz * vy == 0 && uz * vx - ux * vz == 0 && ux * vy - uy * vx == 0;
    return collinear && ux * vx + uy * vy + uz * vz <= 0;
}

// Drops repeated points and the tips of zero-width spikes, where the outline
// runs out along a line and back over itself, as the traced outline of a
// one-pixel-wide ragged edge does at almost every row. Such a spike encloses
// nothing, so no winding number off it changes, but GLU spends time
// quadratic in the outline's length merging its overlapping edges: for a
// ragged body outline of a few thousand points most of the tessellation.
void dropSpikes(std::vector<Vertex>& points) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[kept++] = points[i];
        while (kept >= 3 && turnsBack(points[kept - 3], points[kept - 2], points[kept - 1])) {
            points[kept - 2] = points[kept - 1];
            --kept;
        }
    }
    points.resize(kept);
    // The outline is closed: spikes can also sit where it wraps around.
    while (points.size() >= 3) {
        const std::size_t n = points.size();
        if (turnsBack(points[n - 2], points[n - 1], points[0])) {
            points.pop_back();
        } else if (turnsBack(points[n - 1], points[0], points[1])) {
            points.erase(points.begin());
        } else {
            break;
        }
    }
}

void tessellate(Run& run, ofPolyWindingMode mode, bool is2D) {
    GLUtesselator* tess = gluNewTess();
    if (tess == nullptr) {
        run.failed = true;
        return;
    }
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&onBegin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Callback>(&onEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&onVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&onCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&onError));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, windingRule(mode));
    if (is2D) {
        gluTessNormal(tess, 0, 0, 1);
    }
    gluTessBeginPolygon(tess, &run);
    gluTessBeginContour(tess);
    for (Vertex& v : run.input) {
        gluTessVertex(tess, v.data(), v.data());
    }
    gluTessEndContour(tess);
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
}

} // namespace

void ofTessellator::tessellateToMesh(const ofPolyline& outline, ofPolyWindingMode mode,
                                     ofMesh& dstMesh, bool is2D) {
    dstMesh.clear();
    Run run;
    run.input.reserve(outline.size());
    for (const ofPoint& p : outline.getVertices()) {
        run.input.push_back({p.x, p.y, is2D ? 0.0 : p.z});
    }
    // GLU reports infinite coordinates as an error itself, but crashes on
    // NaN, so that is turned away before it gets there.
    if (anyNan(run.input)) {
        run.failed = true;
    } else {
        dropSpikes(run.input);
        tessellate(run, mode, is2D);
    }
    if (run.failed) {
        ofLog(OF_LOG_ERROR, "ofTessellator: tessellation failed");
        return;
    }
    for (const ofPoint& p : run.triangles) {
        dstMesh.addVertex(p);
    }
}
