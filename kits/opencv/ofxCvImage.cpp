#include "ofxCvImage.h"

#include "ofLog.h"

namespace {

void runOpenCvOnCallingThread() {
    static const bool set = [] {
        cv::setNumThreads(0);
        return true;
    }();
    (void)set;
}

} // namespace

ofxCvImage::ofxCvImage(int channels) : channels_(channels) {
    runOpenCvOnCallingThread();
}

ofxCvImage::ofxCvImage(const ofxCvImage& other)
    : image_(other.image_.clone()), channels_(other.channels_) {}

ofxCvImage& ofxCvImage::operator=(const ofxCvImage& other) {
    if (this == &other) {
        return *this;
    }
    if (other.isAllocated()) {
        // Reuses this image's buffer when the sizes match.
        other.image_.copyTo(image_);
    } else {
        image_.release();
    }
    flagImageChanged();
    return *this;
}

int ofxCvImage::cvType() const {
    return CV_MAKETYPE(CV_8U, channels_);
}

void ofxCvImage::allocate(int w, int h) {
    if (w <= 0 || h <= 0) {
        ofLog(OF_LOG_ERROR, "in allocate, invalid image size %d x %d", w, h);
        return;
    }
    image_ = cv::Mat::zeros(h, w, cvType());
    flagImageChanged();
}

void ofxCvImage::clear() {
    image_.release();
    texture_.clear();
    flagImageChanged();
}

void ofxCvImage::setFromPixels(const unsigned char* pixels, int w, int h) {
    if (pixels == nullptr || w <= 0 || h <= 0) {
        ofLog(OF_LOG_ERROR, "in setFromPixels, no pixels or invalid size %d x %d", w, h);
        return;
    }
    // The caller's buffer is only read; the header below never owns it. The
    // copy reallocates the image only when the size differs.
    const cv::Mat source(h, w, cvType(), const_cast<unsigned char*>(pixels));
    source.copyTo(image_);
    flagImageChanged();
}

void ofxCvImage::draw(float x, float y, float w, float h) {
    if (!isAllocated()) {
        return;
    }
    if (textureDirty_ || !texture_.isAllocated()) {
        // Pixels written through getCvImage() may have left a view with row
        // gaps; the texture needs tightly packed rows.
        const cv::Mat packed = image_.isContinuous() ? image_ : image_.clone();
        texture_.loadData(packed.data, packed.cols, packed.rows, packed.channels());
        textureDirty_ = false;
    }
    texture_.draw(x, y, w, h);
}
