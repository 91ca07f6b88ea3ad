#pragma once

#include "ofTypes.h"

#include <vector>

// One outline found by the contour finder, in pixels of the searched image.
struct ofxCvBlob {
    float area = 0;   // enclosed area, positive
    float length = 0; // perimeter of the closed outline
    ofRectangle boundingRect;
    ofPoint centroid;
    bool hole = false;        // traced around a hole rather than around a body
    std::vector<ofPoint> pts; // vertices in tracing order, whole numbers, z 0
    int nPts = 0;
};
