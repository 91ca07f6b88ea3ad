#pragma once

#include "ofMesh.h"
#include "ofPolyline.h"

// Which regions of a self-overlapping outline count as inside, by the
// winding number of the outline around them.
enum ofPolyWindingMode {
    OF_POLY_WINDING_ODD,
    OF_POLY_WINDING_NONZERO,
    OF_POLY_WINDING_POSITIVE,
    OF_POLY_WINDING_NEGATIVE,
    OF_POLY_WINDING_ABS_GEQ_TWO,
};

// Turns an outline into filled triangles (GLU's tessellator underneath).
class ofTessellator {
public:
    // Clears `dstMesh`, then fills it with triangles covering the outline's
    // points taken as one closed contour (whatever its closed flag) under
    // the winding rule `mode`; three vertices per triangle, three coordinates
    // per vertex. With `is2D` the outline is taken to lie in the plane z = 0,
    // facing +z, and the vertices come out with z = 0. When the tessellation
    // fails (among others for infinite or NaN coordinates) the
    // error line "ofTessellator: tessellation failed" is logged and the mesh
    // stays empty.
    void tessellateToMesh(const ofPolyline& outline, ofPolyWindingMode mode, ofMesh& dstMesh,
                          bool is2D = false);
};
