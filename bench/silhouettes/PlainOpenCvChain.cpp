/*
 * Turns a raw depth frame into its largest outlines with OpenCV alone. The constructor fills a
 * raw-to-grey table once. `run` then converts, mirrors, cuts the depth band, traces outer contours
 * and keeps the index and area of the largest ones within the area limits. `outlines` copies those
 * contours out, so it reflects only the latest `run`.
 */
#include "PlainOpenCvChain.h"

#include "ofxKinectDepth.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

PlainOpenCvChain::PlainOpenCvChain()
    : grey_(480, 640, CV_8UC1), flipped_(480, 640, CV_8UC1), nearMask_(480, 640, CV_8UC1),
      farMask_(480, 640, CV_8UC1), mask_(480, 640, CV_8UC1) {
    // Filled once so that `run` does one table lookup per pixel instead of two conversions.
    for (size_t raw = 0; raw < greyForRaw_.size(); ++raw) {
        greyForRaw_[raw] =
            ofxKinectGreyForMillimetres(ofxKinectRawToMillimetres(static_cast<uint16_t>(raw)));
    }
}

void PlainOpenCvChain::run(const uint16_t* raw) {
    uint8_t* grey = grey_.ptr<uint8_t>();
    for (int i = 0; i < 640 * 480; ++i) {
        // Larger raw values are clamped to the last entry, so the index never leaves the
        // 2048-entry table.
        grey[i] = greyForRaw_[std::min<uint16_t>(raw[i], 2047)];
    }
    cv::flip(grey_, flipped_, 1);
    // The inverted cut keeps pixels at or below the near threshold and the other keeps those above
    // the far one; the AND leaves only the band between them.
    cv::threshold(flipped_, nearMask_, kChainNearThreshold, 255, cv::THRESH_BINARY_INV);
    cv::threshold(flipped_, farMask_, kChainFarThreshold, 255, cv::THRESH_BINARY);
    cv::bitwise_and(nearMask_, farMask_, mask_);
    cv::findContours(mask_, contours_, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    kept_.clear();
    for (size_t i = 0; i < contours_.size(); ++i) {
        const float area = static_cast<float>(std::fabs(cv::contourArea(contours_[i])));
        // Both limits are strict, so an area equal to either one is dropped.
        if (area > kChainMinBlobArea && area < kChainMaxBlobArea) {
            kept_.push_back({i, area});
        }
    }
    std::sort(kept_.begin(), kept_.end(),
              [](const Kept& a, const Kept& b) { return a.area > b.area; });
    // Fewer than `kChainBlobs` remain when fewer contours pass the area test.
    kept_.resize(std::min<size_t>(kept_.size(), kChainBlobs));
}

std::vector<ChainOutline> PlainOpenCvChain::outlines() const {
    std::vector<ChainOutline> result;
    for (const Kept& kept : kept_) {
        result.push_back({kept.area, contours_[kept.contour]});
    }
    return result;
}
