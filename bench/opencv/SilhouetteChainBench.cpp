/*
 * Times the depth-to-blob chain on one synthetic frame: mirror, near and far masks, their
 * intersection, then contour finding. The frame is drawn once. Each iteration copies it in and
 * runs the whole chain. The blob count is checked after timing.
 */
#include "ofxCvContourFinder.h"
#include "ofxCvGrayscaleImage.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <vector>

namespace {

constexpr int kW = 640;
constexpr int kH = 480;

// A depth frame as grey levels: two people in the band, one too near, one
// too far, and noise-free background without readings.
std::vector<unsigned char> syntheticFrame() {
    // Levels 180 and 120 are the two people, 250 is the too-near square and 40 the too-far one.
    cv::Mat frame = cv::Mat::zeros(kH, kW, CV_8UC1);
    cv::ellipse(frame, cv::Point(180, 260), cv::Size(70, 180), 0, 0, 360, 180, cv::FILLED);
    cv::circle(frame, cv::Point(180, 70), 40, 180, cv::FILLED);
    cv::ellipse(frame, cv::Point(450, 280), cv::Size(60, 170), 0, 0, 360, 120, cv::FILLED);
    cv::rectangle(frame, cv::Rect(300, 20, 50, 50), 250, cv::FILLED);
    cv::rectangle(frame, cv::Rect(560, 300, 60, 150), 40, cv::FILLED);
    return std::vector<unsigned char>(frame.data, frame.data + kW * kH);
}

void BM_SilhouetteChain(benchmark::State& state) {
    const std::vector<unsigned char> pixels = syntheticFrame();
    ofxCvGrayscaleImage depthImage;
    ofxCvGrayscaleImage nearMask;
    ofxCvGrayscaleImage farMask;
    ofxCvContourFinder blobFinder;
    depthImage.allocate(kW, kH);
    nearMask.allocate(kW, kH);
    farMask.allocate(kW, kH);
    for (auto _ : state) {
        depthImage.setFromPixels(pixels.data(), kW, kH);
        depthImage.mirror(false, true);
        nearMask = depthImage;
        farMask = depthImage;
        // Inverted, so levels above 230 clear. ANDed with the far mask, only levels above 70 and
        // up to 230 stay set.
        nearMask.threshold(230, true);
        farMask.threshold(70, false);
        cv::bitwise_and(nearMask.getCvImage(), farMask.getCvImage(), depthImage.getCvImage());
        depthImage.flagImageChanged();
        // 153600 is half of the 640 x 480 frame. At most 2 blobs are kept, holes are not sought,
        // and outlines are approximated.
        benchmark::DoNotOptimize(blobFinder.findContours(depthImage, 2000, 153600, 2, false, true));
    }
    if (blobFinder.nBlobs != 2) {
        state.SkipWithError("the synthetic frame should give two blobs");
    }
}
BENCHMARK(BM_SilhouetteChain)->Unit(benchmark::kMicrosecond);

} // namespace
