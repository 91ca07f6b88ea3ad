#include "ofxCvGrayscaleImage.h"

#include "ofLog.h"

#include <opencv2/imgproc.hpp>

void ofxCvGrayscaleImage::mirror(bool vertical, bool horizontal) {
    if (!isAllocated()) {
        ofLog(OF_LOG_ERROR, "in mirror, need to allocate image first");
        return;
    }
    if (!vertical && !horizontal) {
        return;
    }
    // cv::flip codes: 1 around the vertical axis, 0 around the horizontal
    // axis, -1 around both.
    const int flipCode = vertical ? (horizontal ? -1 : 0) : 1;
    cv::flip(image_, scratch_, flipCode);
    cv::swap(image_, scratch_);
    flagImageChanged();
}

void ofxCvGrayscaleImage::threshold(int value, bool invert) {
    if (!isAllocated()) {
        ofLog(OF_LOG_ERROR, "in threshold, image is not allocated");
        return;
    }
    // For 8-bit images OpenCV fills the whole image when the level lies
    // outside 0 to 254, which is exactly the rule for such levels.
    cv::threshold(image_, image_, static_cast<double>(value), 255.0,
                  invert ? cv::THRESH_BINARY_INV : cv::THRESH_BINARY);
    flagImageChanged();
}
