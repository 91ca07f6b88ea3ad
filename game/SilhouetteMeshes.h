#pragma once

#include "ofMesh.h"
#include "ofTessellator.h"
#include "ofxCvBlob.h"

#include <cstddef>
#include <vector>

// The blobs' filled silhouettes as drawn: each blob's outline simplified
// with the drawing tolerance and tessellated. They depend on nothing but the
// blobs and the tolerance, so they are made once for each new set of blobs
// (a new camera frame) and each tolerance, and the draws in between reuse
// them; a ragged outline of a few thousand points costs milliseconds to
// tessellate.
class SilhouetteMeshes {
public:
    // The blobs have been replaced: the next meshesFor makes the meshes anew.
    void invalidate() { valid_ = false; }

    // One mesh per blob, in the blobs' order, made with `tolerance`.
    const std::vector<ofMesh>& meshesFor(const std::vector<ofxCvBlob>& blobs, float tolerance);

private:
    std::vector<ofMesh> meshes_;
    ofTessellator tessellator_;
    float tolerance_ = 0;
    bool valid_ = false;
};
