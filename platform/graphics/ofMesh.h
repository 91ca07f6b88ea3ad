#pragma once

#include "ofTypes.h"

#include <cstddef>
#include <vector>

// A triangle mesh: every three vertices in order make one triangle.
class ofMesh {
public:
    void addVertex(const ofPoint& vertex) { vertices_.push_back(vertex); }
    const std::vector<ofPoint>& getVertices() const { return vertices_; }
    std::size_t getNumVertices() const { return vertices_.size(); }
    void clear() { vertices_.clear(); }

    // Fills the triangles in the current colour; vertices short of a full
    // last triangle are left out.
    void draw() const;

private:
    std::vector<ofPoint> vertices_;
};
