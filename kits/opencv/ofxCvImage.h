#pragma once

#include "ofTexture.h"

#include <opencv2/core.hpp>

// An 8-bit image held in a cv::Mat, with a drawable copy in a texture that is
// rebuilt before the next draw whenever the image changed. Anything that
// writes the pixels straight through getCvImage() must call
// flagImageChanged() so the next draw shows the new pixels.
//
// The first image made sets OpenCV, once for the process, to do its work on
// the calling thread: at 640 x 480 an operation takes tens of microseconds,
// less than it costs to wake OpenCV's worker threads, which then spin while
// they wait for the next one.
class ofxCvImage {
public:
    virtual ~ofxCvImage() = default;

    // A fresh w x h image of zeros; logs an error and leaves the image as it
    // was when a side is not positive.
    void allocate(int w, int h);
    // Releases the pixels and the texture; the image is unallocated again.
    void clear();
    bool isAllocated() const { return !image_.empty(); }
    int getWidth() const { return image_.cols; }
    int getHeight() const { return image_.rows; }

    // Copies w x h pixels (rows from the top, getChannels() bytes each),
    // allocating first when the image is unallocated or of another size.
    void setFromPixels(const unsigned char* pixels, int w, int h);

    void flagImageChanged() { textureDirty_ = true; }

    cv::Mat& getCvImage() { return image_; }
    const cv::Mat& getCvImage() const { return image_; }
    // The pixels, rows from the top; nullptr while unallocated.
    const unsigned char* getPixels() const { return isAllocated() ? image_.data : nullptr; }
    int getChannels() const { return channels_; }

    // Draws the image stretched to (x, y, w, h), tinted by the current
    // colour; draws nothing while unallocated.
    void draw(float x, float y, float w, float h);

protected:
    explicit ofxCvImage(int channels);
    // Deep copies of the pixels; the texture is never shared, the copy builds
    // its own on its first draw.
    ofxCvImage(const ofxCvImage& other);
    ofxCvImage& operator=(const ofxCvImage& other);

    int cvType() const;

    cv::Mat image_;

private:
    int channels_;
    ofTexture texture_;
    bool textureDirty_ = true;
};
