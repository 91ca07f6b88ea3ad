#pragma once

#include "ofxCvBlob.h"
#include "ofxCvGrayscaleImage.h"

#include <vector>

// Finds the outlines of the white regions of a 0/255 mask and keeps the
// largest of them as blobs until the next search.
class ofxCvContourFinder {
public:
    // Replaces the blobs with those of `input`: outlines whose enclosed area
    // lies strictly between minArea and maxArea, largest first, at most
    // nConsidered of them. Only outermost outlines are traced unless
    // findHoles is set, in which case the outlines of holes are traced too
    // (with hole set). With useApproximation, straight runs of an outline
    // keep only their end points. The input is not changed. Returns the
    // number of blobs.
    int findContours(ofxCvGrayscaleImage& input, int minArea, int maxArea, int nConsidered,
                     bool findHoles, bool useApproximation = true);

    // Draws every blob's outline and bounding rectangle, in colours of its
    // own, scaled from the searched image's size into (x, y, w, h). The
    // colour, fill, rectangle mode and matrix are restored afterwards.
    void draw(float x, float y, float w, float h);

    std::vector<ofxCvBlob> blobs;
    int nBlobs = 0;

private:
    // The searched image's size, which draw() scales from.
    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
};
