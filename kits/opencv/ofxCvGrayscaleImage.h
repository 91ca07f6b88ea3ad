#pragma once

#include "ofxCvImage.h"

// An 8-bit, one-channel image: the depth frame, its cut masks and the
// silhouette mask.
class ofxCvGrayscaleImage : public ofxCvImage {
public:
    ofxCvGrayscaleImage() : ofxCvImage(1) {}
    // Deep copies of the pixels. The scratch buffer is never copied: a shared
    // one would let a flip of the copy write into the original.
    ofxCvGrayscaleImage(const ofxCvGrayscaleImage& other) : ofxCvImage(other) {}
    ofxCvGrayscaleImage& operator=(const ofxCvGrayscaleImage& other) {
        ofxCvImage::operator=(other);
        return *this;
    }

    // Flips the image in place: `horizontal` mirrors left to right, `vertical`
    // top to bottom, both turn it half round; with neither nothing is done.
    // Logs an error and does nothing while unallocated.
    void mirror(bool vertical, bool horizontal);

    // Cuts the image in place to 0 and 255 at an integer grey level, which may
    // lie outside 0 to 255: 255 where the grey level g > value (with `invert`,
    // where g <= value), 0 elsewhere. Logs an error and does nothing while
    // unallocated.
    void threshold(int value, bool invert = false);

private:
    // The flip's destination, swapped with the image afterwards so that
    // neither buffer is reallocated from frame to frame.
    cv::Mat scratch_;
};
