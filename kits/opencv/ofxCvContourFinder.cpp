#include "ofxCvContourFinder.h"

#include "ofGraphics.h"
#include "ofLog.h"
#include "ofPolyline.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

using Contour = std::vector<cv::Point>;

struct Candidate {
    const Contour* contour;
    double signedArea;
    float area;
};

// OpenCV traces the outer border of a region so that its oriented area comes
// out negative and the border of a hole so that it comes out positive. The
// blob's signed area is taken the other way round, positive for bodies and
// negative for holes, so that a negative signed area marks a hole.
double signedAreaOf(const Contour& contour) {
    return -cv::contourArea(contour, true);
}

ofxCvBlob makeBlob(const Candidate& candidate) {
    const Contour& contour = *candidate.contour;
    ofxCvBlob blob;
    blob.area = candidate.area;
    blob.hole = candidate.signedArea < 0;
    blob.length = static_cast<float>(cv::arcLength(contour, true));
    const cv::Rect box = cv::boundingRect(contour);
    blob.boundingRect = ofRectangle(static_cast<float>(box.x), static_cast<float>(box.y),
                                    static_cast<float>(box.width), static_cast<float>(box.height));
    const cv::Moments moments = cv::moments(contour);
    if (moments.m00 != 0) {
        blob.centroid = ofPoint(static_cast<float>(moments.m10 / moments.m00),
                                static_cast<float>(moments.m01 / moments.m00));
    } else {
        // An outline that encloses nothing (a line or a single pixel) has no
        // centre of mass; the middle between its extreme vertices stands in.
        blob.centroid = ofPoint(box.x + (box.width - 1) / 2.0f, box.y + (box.height - 1) / 2.0f);
    }
    blob.pts.reserve(contour.size());
    for (const cv::Point& p : contour) {
        blob.pts.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f);
    }
    blob.nPts = static_cast<int>(blob.pts.size());
    return blob;
}

} // namespace

int ofxCvContourFinder::findContours(ofxCvGrayscaleImage& input, int minArea, int maxArea,
                                     int nConsidered, bool findHoles, bool useApproximation) {
    blobs.clear();
    nBlobs = 0;
    if (!input.isAllocated()) {
        ofLog(OF_LOG_ERROR, "in findContours, image is not allocated");
        return 0;
    }
    sourceWidth_ = input.getWidth();
    sourceHeight_ = input.getHeight();

    // OpenCV traces a bordered copy of its own and leaves the mask as it was.
    std::vector<Contour> contours;
    cv::findContours(input.getCvImage(), contours, findHoles ? cv::RETR_LIST : cv::RETR_EXTERNAL,
                     useApproximation ? cv::CHAIN_APPROX_SIMPLE : cv::CHAIN_APPROX_NONE);

    std::vector<Candidate> kept;
    for (const Contour& contour : contours) {
        const double signedArea = signedAreaOf(contour);
        const float area = static_cast<float>(std::fabs(signedArea));
        if (area > static_cast<double>(minArea) && area < static_cast<double>(maxArea)) {
            kept.push_back({&contour, signedArea, area});
        }
    }
    std::sort(kept.begin(), kept.end(),
              [](const Candidate& a, const Candidate& b) { return a.area > b.area; });

    const size_t count = std::min(kept.size(), static_cast<size_t>(std::max(nConsidered, 0)));
    blobs.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        blobs.push_back(makeBlob(kept[i]));
    }
    nBlobs = static_cast<int>(blobs.size());
    return nBlobs;
}

void ofxCvContourFinder::draw(float x, float y, float w, float h) {
    if (blobs.empty() || sourceWidth_ <= 0 || sourceHeight_ <= 0) {
        return;
    }
    const ofColor savedColour = ofGetColor();
    const bool savedFill = ofGetFill();
    const ofRectMode savedRectMode = ofGetRectMode();

    ofPushMatrix();
    ofTranslate(x, y);
    ofScale(w / static_cast<float>(sourceWidth_), h / static_cast<float>(sourceHeight_));
    ofNoFill();
    ofSetRectMode(OF_RECTMODE_CORNER);
    for (const ofxCvBlob& blob : blobs) {
        ofSetColor(255, 0, 255);
        ofRect(blob.boundingRect.x, blob.boundingRect.y, blob.boundingRect.width,
               blob.boundingRect.height);
        ofSetColor(0, 255, 255);
        ofPolyline outline(blob.pts);
        outline.close();
        outline.draw();
    }
    ofPopMatrix();

    ofSetColor(savedColour);
    if (savedFill) {
        ofFill();
    } else {
        ofNoFill();
    }
    ofSetRectMode(savedRectMode);
}
