#pragma once

#include "ChainOutline.h"
#include "ofxCvContourFinder.h"
#include "ofxCvGrayscaleImage.h"
#include "ofxKinectFrameBuffers.h"

#include <cstdint>
#include <vector>

// What the game runs for each raw depth frame: the camera kit's frame store
// takes the frame as the device library hands it over and turns it into grey
// when it is taken, then the game's own silhouette step finds the blobs.
class GameSilhouetteChain {
public:
    GameSilhouetteChain();

    void run(const uint16_t* raw);

    // The blobs, largest first.
    std::vector<ChainOutline> outlines() const;

private:
    ofxKinectFrameBuffers frames_;
    ofxCvGrayscaleImage depthImage_;
    ofxCvGrayscaleImage nearMask_;
    ofxCvGrayscaleImage farMask_;
    ofxCvContourFinder blobFinder_;
};
