#include "ofPolyline.h"

#include "ofGraphics.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Coordinates are taken to double before any arithmetic: differences and
// products of floats are then exact, so points lying exactly on a segment or
// an edge are recognised as such.
struct Vec {
    double x, y, z;
};

Vec operator-(const ofPoint& a, const ofPoint& b) {
    return {static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y,
            static_cast<double>(a.z) - b.z};
}

double dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double length(const Vec& v) {
    return std::sqrt(dot(v, v));
}

double distance(const ofPoint& a, const ofPoint& b) {
    return length(a - b);
}

// Distance from p to the segment a-b; where the perpendicular foot falls
// outside the segment, the distance to the nearer end.
double segmentDistance(const ofPoint& p, const ofPoint& a, const ofPoint& b) {
    const Vec v = b - a;
    const Vec w = p - a;
    const double along = dot(w, v);
    if (along <= 0) {
        return length(w);
    }
    const double squaredLength = dot(v, v);
    if (squaredLength <= along) {
        return distance(p, b);
    }
    // |v x w| / |v| rather than the distance to a computed foot point: it
    // is exactly 0 for collinear points.
    const Vec cross{v.y * w.z - v.z * w.y, v.z * w.x - v.x * w.z, v.x * w.y - v.y * w.x};
    return length(cross) / std::sqrt(squaredLength);
}

std::vector<ofPoint> reduceVertices(const std::vector<ofPoint>& points, double tolerance) {
    std::vector<ofPoint> kept;
    kept.reserve(points.size());
    kept.push_back(points.front());
    bool lastDropped = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        lastDropped = !(distance(points[i], kept.back()) >= tolerance);
        if (!lastDropped) {
            kept.push_back(points[i]);
        }
    }
    if (lastDropped) {
        kept.push_back(points.back());
    }
    return kept;
}

std::vector<ofPoint> douglasPeucker(const std::vector<ofPoint>& points, double tolerance) {
    std::vector<bool> keep(points.size(), false);
    keep.front() = true;
    keep.back() = true;
    // An explicit stack of spans keeps long outlines off the call stack.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = -1;
        std::size_t farthestIndex = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d = segmentDistance(points[i], points[first], points[last]);
            if (d > farthest) {
                farthest = d;
                farthestIndex = i;
            }
        }
        if (farthestIndex != first && farthest > tolerance) {
            keep[farthestIndex] = true;
            spans.emplace_back(farthestIndex, last);
            spans.emplace_back(first, farthestIndex);
        }
    }
    std::vector<ofPoint> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (keep[i]) {
            kept.push_back(points[i]);
        }
    }
    return kept;
}

} // namespace

ofPolyline::ofPolyline(const std::vector<ofPoint>& points) : points_(points) {}

void ofPolyline::addVertex(const ofPoint& point) {
    points_.push_back(point);
}

void ofPolyline::addVertex(float x, float y, float z) {
    points_.emplace_back(x, y, z);
}

void ofPolyline::simplify(float tolerance) {
    if (points_.size() < 3) {
        return; // the ends always stay, so nothing could go
    }
    const double t = tolerance;
    points_ = douglasPeucker(reduceVertices(points_, t), t);
}

bool ofPolyline::inside(float x, float y) const {
    const std::size_t n = points_.size();
    const double px = x;
    const double py = y;
    bool odd = false;
    for (std::size_t i = 1; i <= n; ++i) {
        const ofPoint& a = points_[i - 1];
        const ofPoint& b = points_[i % n];
        const double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
        if (py > std::min(y1, y2) && py <= std::max(y1, y2) && px <= std::max(x1, x2) && y1 != y2) {
            if (x1 == x2 || px <= x1 + (py - y1) * (x2 - x1) / (y2 - y1)) {
                odd = !odd;
            }
        }
    }
    return odd;
}

bool ofPolyline::inside(float x, float y, const ofPolyline& outline) {
    return outline.inside(x, y);
}

void ofPolyline::draw() const {
    if (points_.empty()) {
        return;
    }
    const ofColor c = ofGetColor();
    glPushAttrib(GL_ENABLE_BIT | GL_HINT_BIT);
    if (ofGetSmoothing()) {
        glEnable(GL_LINE_SMOOTH);
        glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    } else {
        glDisable(GL_LINE_SMOOTH);
    }
    glDisable(GL_TEXTURE_2D);
    glColor4ub(c.r, c.g, c.b, c.a);
    glBegin(closed_ ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (const ofPoint& p : points_) {
        glVertex3f(p.x, p.y, p.z);
    }
    glEnd();
    glPopAttrib();
}
