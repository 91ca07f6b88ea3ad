#include "ofxCvContourFinder.h"
#include "ofxCvGrayscaleImage.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kW = 640;
constexpr int kH = 480;
constexpr int kMaxArea = 153600;

// The depth camera's grey level for a depth in millimetres (near 500 mm
// white, far 4000 mm black, no reading black); the whole value is truncated.
unsigned char greyOf(int mm) {
    if (mm == 0) {
        return 0;
    }
    if (mm <= 500) {
        return 255;
    }
    if (mm >= 4000) {
        return 0;
    }
    return static_cast<unsigned char>(255.0 - 255.0 * (mm - 500) / 3500.0);
}

// A depth frame in millimetres, 0 (no reading) everywhere at first.
struct DepthFrame {
    std::vector<uint16_t> mm = std::vector<uint16_t>(kW * kH, 0);

    DepthFrame& fill(int x, int y, int w, int h, int depth) {
        for (int row = y; row < y + h; ++row) {
            for (int col = x; col < x + w; ++col) {
                mm[row * kW + col] = static_cast<uint16_t>(depth);
            }
        }
        return *this;
    }

    std::vector<unsigned char> grey() const {
        std::vector<unsigned char> out(mm.size());
        for (size_t i = 0; i < mm.size(); ++i) {
            out[i] = greyOf(mm[i]);
        }
        return out;
    }
};

// The game's per-frame chain, with the same calls in the same order.
struct SilhouetteChain {
    ofxCvGrayscaleImage depthImage;
    ofxCvGrayscaleImage nearMask;
    ofxCvGrayscaleImage farMask;
    ofxCvContourFinder blobFinder;
    int nearThreshold = 230;
    int farThreshold = 70;
    int minBlobArea = 2000;
    bool flipVertical = false;
    bool flipHorizontal = true;

    SilhouetteChain() {
        depthImage.allocate(kW, kH);
        nearMask.allocate(kW, kH);
        farMask.allocate(kW, kH);
    }

    int run(const DepthFrame& frame) {
        const std::vector<unsigned char> pixels = frame.grey();
        depthImage.setFromPixels(pixels.data(), kW, kH);
        depthImage.mirror(flipVertical, flipHorizontal);
        nearMask = depthImage;
        farMask = depthImage;
        nearMask.threshold(nearThreshold, true);
        farMask.threshold(farThreshold, false);
        cv::bitwise_and(nearMask.getCvImage(), farMask.getCvImage(), depthImage.getCvImage());
        depthImage.flagImageChanged();
        return blobFinder.findContours(depthImage, minBlobArea, kMaxArea, 2, false, true);
    }

    int mask(int x, int y) const { return depthImage.getCvImage().at<unsigned char>(y, x); }
};

TEST(SilhouetteChain, DepthBandCutsAtTheThresholds) {
    ASSERT_EQ(greyOf(830), 230);
    ASSERT_EQ(greyOf(3025), 71);
    ASSERT_EQ(greyOf(829), 231);
    ASSERT_EQ(greyOf(3026), 70);

    struct Case {
        int depth;
        int nearT;
        int farT;
        bool inMask;
    };
    const Case cases[] = {
        {830, 230, 70, true},   {3025, 230, 70, true},   {829, 230, 70, false},
        {3026, 230, 70, false}, {0, 230, 70, false},     {1, 255, 0, true},
        {3986, 255, 0, true},   {3987, 255, 0, false},   {1, 999, -1, true},
        {0, 999, -1, true},     {1500, 100, 100, false}, {1500, 70, 230, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "depth " << c.depth << " near " << c.nearT << " far " << c.farT);
        SilhouetteChain chain;
        chain.nearThreshold = c.nearT;
        chain.farThreshold = c.farT;
        DepthFrame frame;
        frame.fill(100, 100, 60, 60, c.depth);
        chain.run(frame);
        // Mirrored left to right: camera x 100..159 lands on 480..539.
        EXPECT_EQ(chain.mask(510, 130), c.inMask ? 255 : 0);
    }
}

TEST(SilhouetteChain, MirroredMaskAndBlobCoordinates) {
    SilhouetteChain chain;
    DepthFrame frame;
    frame.fill(0, 10, 60, 100, 1500); // at the camera's own left edge
    ASSERT_EQ(chain.run(frame), 1);
    EXPECT_EQ(chain.mask(639, 50), 255);
    EXPECT_EQ(chain.mask(0, 50), 0);
    EXPECT_EQ(cv::countNonZero(chain.depthImage.getCvImage()), 60 * 100);
    const ofRectangle& box = chain.blobFinder.blobs[0].boundingRect;
    EXPECT_EQ(box.x, 580);
    EXPECT_EQ(box.y, 10);

    chain.flipVertical = true;
    chain.flipHorizontal = false;
    ASSERT_EQ(chain.run(frame), 1);
    EXPECT_EQ(chain.blobFinder.blobs[0].boundingRect.x, 0);
    EXPECT_EQ(chain.blobFinder.blobs[0].boundingRect.y, 480 - 110);
}

TEST(SilhouetteChain, ThreeBodiesGiveTheTwoLargestLargestFirst) {
    SilhouetteChain chain;
    DepthFrame frame;
    frame
        .fill(20, 50, 100, 200, 1500)   // 99 x 199 = 19701
        .fill(200, 50, 150, 200, 2000)  // 149 x 199 = 29651
        .fill(450, 50, 120, 180, 1000); // 119 x 179 = 21301
    ASSERT_EQ(chain.run(frame), 2);
    ASSERT_EQ(chain.blobFinder.nBlobs, 2);
    const ofxCvBlob& first = chain.blobFinder.blobs[0];
    const ofxCvBlob& second = chain.blobFinder.blobs[1];
    EXPECT_FLOAT_EQ(first.area, 29651);
    EXPECT_FLOAT_EQ(second.area, 21301);
    EXPECT_EQ(first.boundingRect.x, 639 - 349);
    EXPECT_EQ(second.boundingRect.x, 639 - 569);
    EXPECT_FALSE(first.hole);
    EXPECT_FALSE(second.hole);
}

TEST(SilhouetteChain, RingGivesItsOuterOutlineOnly) {
    SilhouetteChain chain;
    DepthFrame frame;
    frame.fill(100, 100, 200, 200, 1500)
        .fill(150, 150, 100, 100, 0)   // the hole
        .fill(180, 180, 50, 50, 1500); // a body standing inside the hole
    ASSERT_EQ(chain.run(frame), 1);
    const ofxCvBlob& ring = chain.blobFinder.blobs[0];
    EXPECT_FLOAT_EQ(ring.area, 199 * 199);
    EXPECT_FALSE(ring.hole);
    EXPECT_EQ(ring.boundingRect.width, 200);
    EXPECT_EQ(ring.nPts, 4);

    // Asked for holes too, the outline around the hole is marked as one.
    ofxCvContourFinder withHoles;
    ASSERT_EQ(withHoles.findContours(chain.depthImage, 0, kMaxArea, 3, true), 3);
    EXPECT_FALSE(withHoles.blobs[0].hole);
    EXPECT_TRUE(withHoles.blobs[1].hole);
    EXPECT_FALSE(withHoles.blobs[2].hole);
    EXPECT_FLOAT_EQ(withHoles.blobs[2].area, 49 * 49);
}

TEST(SilhouetteChain, AreaLimitsAreStrict) {
    struct Case {
        int w;
        int h;
        bool kept;
    };
    const Case cases[] = {
        {51, 41, false},   // 50 x 40 = 2000, the minimum itself
        {52, 41, true},    // 2040
        {481, 321, false}, // 480 x 320 = 153600, the maximum itself
        {480, 321, true},  // 153280
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        SilhouetteChain chain;
        DepthFrame frame;
        frame.fill(50, 50, c.w, c.h, 1500);
        EXPECT_EQ(chain.run(frame), c.kept ? 1 : 0);
    }
}

class ContourFinder : public ::testing::Test {
protected:
    ofxCvGrayscaleImage image;
    ofxCvContourFinder finder;

    void SetUp() override { image.allocate(64, 48); }
    void square(int x, int y, int w, int h) {
        cv::rectangle(image.getCvImage(), cv::Rect(x, y, w, h), 255, cv::FILLED);
    }
};

TEST_F(ContourFinder, FilledSquareFigures) {
    square(20, 30, 10, 10);
    const cv::Mat before = image.getCvImage().clone();

    ASSERT_EQ(finder.findContours(image, 0, 1000, 5, false, true), 1);
    const ofxCvBlob& blob = finder.blobs[0];
    EXPECT_FLOAT_EQ(blob.area, 81);
    EXPECT_FLOAT_EQ(blob.length, 36);
    EXPECT_EQ(blob.boundingRect.x, 20);
    EXPECT_EQ(blob.boundingRect.y, 30);
    EXPECT_EQ(blob.boundingRect.width, 10);
    EXPECT_EQ(blob.boundingRect.height, 10);
    EXPECT_FLOAT_EQ(blob.centroid.x, 24.5f);
    EXPECT_FLOAT_EQ(blob.centroid.y, 34.5f);
    EXPECT_FALSE(blob.hole);
    ASSERT_EQ(blob.nPts, 4);
    ASSERT_EQ(blob.pts.size(), 4u);
    for (const ofPoint& p : blob.pts) {
        EXPECT_TRUE(p.x == 20 || p.x == 29) << p.x;
        EXPECT_TRUE(p.y == 30 || p.y == 39) << p.y;
        EXPECT_EQ(p.z, 0);
    }
    EXPECT_EQ(cv::countNonZero(image.getCvImage() != before), 0);

    // Without approximation every boundary pixel is a vertex.
    ASSERT_EQ(finder.findContours(image, 0, 1000, 5, false, false), 1);
    EXPECT_EQ(finder.blobs[0].nPts, 36);
    EXPECT_FLOAT_EQ(finder.blobs[0].area, 81);
}

TEST_F(ContourFinder, EachSearchReplacesTheBlobs) {
    square(2, 2, 10, 10);
    square(20, 2, 12, 12);
    square(40, 2, 8, 8);
    EXPECT_EQ(finder.findContours(image, 0, 1000, 0, false), 0);
    EXPECT_TRUE(finder.blobs.empty());
    ASSERT_EQ(finder.findContours(image, 0, 1000, 10, false), 3);
    EXPECT_FLOAT_EQ(finder.blobs[0].area, 121);
    EXPECT_FLOAT_EQ(finder.blobs[2].area, 49);

    image.getCvImage().setTo(0);
    EXPECT_EQ(finder.findContours(image, 0, 1000, 10, false), 0);
    EXPECT_EQ(finder.nBlobs, 0);
    EXPECT_TRUE(finder.blobs.empty());

    ofxCvGrayscaleImage unallocated;
    square(2, 2, 10, 10);
    finder.findContours(image, 0, 1000, 10, false);
    testing::internal::CaptureStderr();
    EXPECT_EQ(finder.findContours(unallocated, 0, 1000, 10, false), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not allocated"), std::string::npos);
    EXPECT_TRUE(finder.blobs.empty());
}

TEST_F(ContourFinder, OutlineWithoutAreaGetsAFiniteCentroid) {
    square(10, 20, 9, 1); // a one-pixel-wide line encloses nothing
    ASSERT_EQ(finder.findContours(image, -1, 1000, 1, false), 1);
    const ofxCvBlob& line = finder.blobs[0];
    EXPECT_EQ(line.area, 0);
    EXPECT_TRUE(std::isfinite(line.centroid.x));
    EXPECT_TRUE(std::isfinite(line.centroid.y));
    EXPECT_FLOAT_EQ(line.centroid.x, 14);
    EXPECT_FLOAT_EQ(line.centroid.y, 20);
    // With a minimum of 0 it is dropped by the strict test.
    EXPECT_EQ(finder.findContours(image, 0, 1000, 1, false), 0);
}

} // namespace
