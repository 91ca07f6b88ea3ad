#pragma once

#include "ofxCvContourFinder.h"
#include "ofxCvGrayscaleImage.h"

// The operator's depth band and flips, as the panel holds them when a new
// depth frame comes.
struct SilhouetteSettings {
    int nearThreshold = 0;
    int farThreshold = 0;
    int minBlobArea = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
};

// The images a depth frame passes through on its way to the blobs, all
// allocated at 640 x 480; at the end `depthImage` holds the silhouette mask
// and `blobFinder` the outlines of the two largest bodies.
struct SilhouetteImages {
    ofxCvGrayscaleImage& depthImage;
    ofxCvGrayscaleImage& nearMask;
    ofxCvGrayscaleImage& farMask;
    ofxCvContourFinder& blobFinder;
};

// Turns a 640 x 480 grey depth frame into a mask of the bodies inside the
// depth band and finds the outlines of the two largest.
void findSilhouettes(const unsigned char* depthPixels, const SilhouetteSettings& settings,
                     const SilhouetteImages& images);
