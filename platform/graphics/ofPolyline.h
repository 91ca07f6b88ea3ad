#pragma once

#include "ofTypes.h"

#include <cstddef>
#include <vector>

// An outline: a sequence of points with a closed flag. It can be thinned out
// (simplify), asked whether it contains a point (inside) and drawn as lines.
class ofPolyline {
public:
    ofPolyline() = default;
    explicit ofPolyline(const std::vector<ofPoint>& points);

    void addVertex(const ofPoint& point);
    void addVertex(float x, float y, float z = 0);

    // Marks the outline as closed: drawn with the edge from the last point
    // back to the first.
    void close() { closed_ = true; }
    void setClosed(bool closed) { closed_ = closed; }
    bool isClosed() const { return closed_; }

    // Thins the points out with tolerance `tolerance` (Euclidean over x, y
    // and z), in two passes over the points as an open chain, whatever the
    // closed flag:
    // 1. vertex reduction: the first point stays; a point stays when it lies
    //    at least `tolerance` from the last point that stayed; a dropped last
    //    point is appended after all;
    // 2. Douglas-Peucker: between two points that stay, the point farthest
    //    from the segment joining them (the first of equally far ones) stays
    //    when its distance is greater than `tolerance`; both halves recurse.
    // A tolerance of 0 thus removes only points lying exactly on the segment
    // between the neighbours that stay.
    void simplify(float tolerance);

    const std::vector<ofPoint>& getVertices() const { return points_; }
    std::size_t size() const { return points_.size(); }
    void clear() { points_.clear(); }

    // Crossing-number test, even-odd rule, over the N edges p(i-1) -> p(i mod
    // N): the edge back to the first point always counts, whatever the closed
    // flag. Horizontal edges never count; an edge's lower-y end is excluded
    // and its higher-y end included, and a point on a non-horizontal edge
    // counts it as crossed. So an upright rectangle from (x0, y0) to (x1, y1)
    // contains exactly x0 < x <= x1, y0 < y <= y1. An empty outline contains
    // nothing.
    bool inside(float x, float y) const;
    static bool inside(float x, float y, const ofPolyline& outline);

    // Draws the outline as connected lines in the current colour (a loop when
    // closed), smoothed when smoothing is on.
    void draw() const;

private:
    std::vector<ofPoint> points_;
    bool closed_ = false;
};
