#pragma once

#include "ChainOutline.h"

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>
#include <vector>

// The yardstick: the least work OpenCV needs from a raw depth frame to the
// two largest outlines. Raw depths become grey through a plain table, then
// flip left to right, the two cuts of the depth band, their AND, the
// outermost outlines with straight runs reduced, their areas and a sort.
class PlainOpenCvChain {
public:
    PlainOpenCvChain();

    // Runs the chain; the outlines stay until the next run.
    void run(const uint16_t* raw);

    // The kept outlines, largest first.
    std::vector<ChainOutline> outlines() const;

private:
    struct Kept {
        size_t contour;
        float area;
    };

    std::array<uint8_t, 2048> greyForRaw_{};
    cv::Mat grey_;
    cv::Mat flipped_;
    cv::Mat nearMask_;
    cv::Mat farMask_;
    cv::Mat mask_;
    std::vector<std::vector<cv::Point>> contours_;
    std::vector<Kept> kept_;
};
