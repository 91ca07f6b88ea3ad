#pragma once

#include "GameGeometry.h"

#include <opencv2/core/types.hpp>

#include <vector>

// One blob as both chains report it, for checking that they agree.
struct ChainOutline {
    float area = 0;
    std::vector<cv::Point> points;

    bool operator==(const ChainOutline& other) const {
        return area == other.area && points == other.points;
    }
};

// The settings both chains use: the game's defaults.
constexpr int kChainNearThreshold = 230;
constexpr int kChainFarThreshold = 70;
constexpr int kChainMinBlobArea = 2000;
constexpr int kChainMaxBlobArea = geometry::kMaxBlobArea;
constexpr int kChainBlobs = geometry::kMaxBlobs;
