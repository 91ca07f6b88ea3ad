#pragma once

#include "ofxCvImage.h"

// An 8-bit, three-channel image, channels in red, green, blue order.
class ofxCvColorImage : public ofxCvImage {
public:
    ofxCvColorImage() : ofxCvImage(3) {}
    ofxCvColorImage(const ofxCvColorImage& other) = default;
    ofxCvColorImage& operator=(const ofxCvColorImage& other) = default;
};
