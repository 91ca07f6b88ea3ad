#include "SilhouetteMeshes.h"

#include "ofPolyline.h"

const std::vector<ofMesh>& SilhouetteMeshes::meshesFor(const std::vector<ofxCvBlob>& blobs,
                                                       float tolerance) {
    // The count check only guards against blobs replaced without a call to
    // invalidate; the tolerance is compared as it is, so any change of the
    // slider, however small, is drawn.
    if (valid_ && tolerance == tolerance_ && meshes_.size() == blobs.size()) {
        return meshes_;
    }
    meshes_.resize(blobs.size());
    for (std::size_t i = 0; i < blobs.size(); ++i) {
        ofPolyline outline(blobs[i].pts);
        outline.setClosed(true);
        outline.simplify(tolerance);
        tessellator_.tessellateToMesh(outline, OF_POLY_WINDING_NONZERO, meshes_[i], false);
    }
    tolerance_ = tolerance;
    valid_ = true;
    return meshes_;
}
