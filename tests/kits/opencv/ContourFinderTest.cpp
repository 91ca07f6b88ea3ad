/*
 * Exercises ofxCvContourFinder on a 64 x 48 grey image holding filled rectangles drawn with
 * OpenCV. The calls pass the image, a minimum and a maximum area, a blob count limit, a flag, and,
 * in the first test, whether to approximate the outline. Results are read from the finder's blobs
 * vector and nBlobs. The cases cover blob geometry, the count limit and size ordering, clearing of
 * old results, and an outline that encloses no area.
 */
#include "ofxCvContourFinder.h"
#include "ofxCvGrayscaleImage.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <string>

namespace {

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
    // The contour runs through the centres of the edge pixels, 20 to 29, so it encloses 9 x 9 = 81
    // and measures 4 x 9 = 36. The centroid is (20 + 29) / 2 = 24.5.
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
    // The search leaves the input pixels unchanged.
    EXPECT_EQ(cv::countNonZero(image.getCvImage() != before), 0);

    // Without approximation every boundary pixel is a vertex.
    ASSERT_EQ(finder.findContours(image, 0, 1000, 5, false, false), 1);
    // The outline of a 10 x 10 square passes through 4 x 9 = 36 edge pixels.
    EXPECT_EQ(finder.blobs[0].nPts, 36);
    EXPECT_FLOAT_EQ(finder.blobs[0].area, 81);
}

TEST_F(ContourFinder, EachSearchReplacesTheBlobs) {
    square(2, 2, 10, 10);
    square(20, 2, 12, 12);
    square(40, 2, 8, 8);
    // A count limit of 0 finds nothing, even with three squares present.
    EXPECT_EQ(finder.findContours(image, 0, 1000, 0, false), 0);
    EXPECT_TRUE(finder.blobs.empty());
    ASSERT_EQ(finder.findContours(image, 0, 1000, 10, false), 3);
    // The largest blob comes first: the 12 x 12 square encloses 11 x 11 = 121 and the 8 x 8 one 7
    // x 7 = 49.
    EXPECT_FLOAT_EQ(finder.blobs[0].area, 121);
    EXPECT_FLOAT_EQ(finder.blobs[2].area, 49);

    image.getCvImage().setTo(0);
    EXPECT_EQ(finder.findContours(image, 0, 1000, 10, false), 0);
    EXPECT_EQ(finder.nBlobs, 0);
    EXPECT_TRUE(finder.blobs.empty());

    ofxCvGrayscaleImage unallocated;
    square(2, 2, 10, 10);
    // Fills the blobs again, so the next check shows that a failed search clears them.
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
    // The centroid of the line's outline lies midway along it: (10 + 18) / 2 = 14, on row 20.
    EXPECT_FLOAT_EQ(line.centroid.x, 14);
    EXPECT_FLOAT_EQ(line.centroid.y, 20);
    // With a minimum of 0 it is dropped by the strict test.
    EXPECT_EQ(finder.findContours(image, 0, 1000, 1, false), 0);
}

} // namespace
