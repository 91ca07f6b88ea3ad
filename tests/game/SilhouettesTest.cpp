/*
 * Tests findSilhouettes by building depth frames in millimetres, turning them into the camera
 * kit's grey levels, and then checking the mask left in depthImage and the outlines left in
 * blobFinder. The Silhouettes helper holds the game's three images, its contour finder and its
 * settings, with the panel's default values. find hands all of these to findSilhouettes in one
 * call, and mask reads back a single pixel of the result. Each case builds new objects, so no
 * state carries over from one frame to the next. The cases cover the band edges, mirroring, which
 * bodies are kept and in what order, holes, and the area limits.
 */
#include "Silhouettes.h"

#include "ofxCvContourFinder.h"
#include "ofxCvGrayscaleImage.h"
#include "ofxKinectDepth.h"

#include <gtest/gtest.h>
#include <opencv2/core.hpp>

#include <cstdint>
#include <vector>

namespace {

constexpr int kW = 640;
constexpr int kH = 480;

// A depth frame in millimetres, 0 (no reading) everywhere at first, handed
// over as the camera kit's grey levels, as the game receives it.
struct DepthFrame {
    // Value-initialised, so every pixel starts at 0 (no reading). A pixel at column col and row
    // row sits at row * kW + col.
    std::vector<uint16_t> mm = std::vector<uint16_t>(kW * kH, 0);

    // Covers columns x to x + w - 1 and rows y to y + h - 1. It returns *this so that calls chain,
    // and a later fill overwrites an earlier one, which is how the ring test cuts its hole and
    // then refills its middle.
    DepthFrame& fill(int x, int y, int w, int h, int depth) {
        for (int row = y; row < y + h; ++row) {
            for (int col = x; col < x + w; ++col) {
                mm[row * kW + col] = static_cast<uint16_t>(depth);
            }
        }
        return *this;
    }

    // Converts the whole frame in one call into a new buffer of the same length. This is the only
    // path by which a frame reaches findSilhouettes.
    std::vector<unsigned char> grey() const {
        std::vector<unsigned char> out(mm.size());
        ofxKinectMillimetresToGrey(mm.data(), out.data(), static_cast<int>(mm.size()));
        return out;
    }
};

// The game's images and its default panel values: depth band 230..70,
// smallest body 2000, mirrored left to right.
struct Silhouettes {
    ofxCvGrayscaleImage depthImage;
    ofxCvGrayscaleImage nearMask;
    ofxCvGrayscaleImage farMask;
    ofxCvContourFinder blobFinder;
    SilhouetteSettings settings;

    // All three images are allocated at the full 640 x 480 before any search, so findSilhouettes
    // gets buffers of the frame's size.
    Silhouettes() {
        depthImage.allocate(kW, kH);
        nearMask.allocate(kW, kH);
        farMask.allocate(kW, kH);
        settings.nearThreshold = 230;
        settings.farThreshold = 70;
        settings.minBlobArea = 2000;
        settings.flipHorizontal = true;
        settings.flipVertical = false;
    }

    int find(const DepthFrame& frame) {
        const std::vector<unsigned char> pixels = frame.grey();
        // The brace list passes the three images and the finder for findSilhouettes to fill.
        // nBlobs is read afterwards, so it counts only the outlines that were kept.
        findSilhouettes(pixels.data(), settings, {depthImage, nearMask, farMask, blobFinder});
        return blobFinder.nBlobs;
    }

    // The cv::Mat accessor takes the row first, so (x, y) is swapped into at(y, x).
    int mask(int x, int y) const { return depthImage.getCvImage().at<unsigned char>(y, x); }
};

TEST(Silhouettes, DepthBandCutsAtTheThresholds) {
    // The depths below sit on either side of the grey levels 230 and 70.
    ASSERT_EQ(ofxKinectGreyForMillimetres(830), 230);
    ASSERT_EQ(ofxKinectGreyForMillimetres(3025), 71);
    ASSERT_EQ(ofxKinectGreyForMillimetres(829), 231);
    ASSERT_EQ(ofxKinectGreyForMillimetres(3026), 70);

    struct Case {
        int depth;
        int nearT;
        int farT;
        bool inMask;
    };
    // Taken together, these cases keep a grey level g only when far < g <= near. With 230/70, grey
    // 230 and grey 71 are in, while grey 231 and grey 70 are out. With 255/0, depth 3986 is still
    // in but 3987 is not. Far -1 admits even depth 0. A band whose edges are equal (100/100) or
    // swapped (70/230) is empty.
    const Case cases[] = {
        {830, 230, 70, true},   {3025, 230, 70, true},   {829, 230, 70, false},
        {3026, 230, 70, false}, {0, 230, 70, false},     {1, 255, 0, true},
        {3986, 255, 0, true},   {3987, 255, 0, false},   {1, 999, -1, true},
        {0, 999, -1, true},     {1500, 100, 100, false}, {1500, 70, 230, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "depth " << c.depth << " near " << c.nearT << " far " << c.farT);
        Silhouettes silhouettes;
        silhouettes.settings.nearThreshold = c.nearT;
        silhouettes.settings.farThreshold = c.farT;
        DepthFrame frame;
        // The square covers camera pixels 100..159. After mirroring, the sample at (510, 130)
        // falls inside it.
        frame.fill(100, 100, 60, 60, c.depth);
        silhouettes.find(frame);
        // Mirrored left to right: camera x 100..159 lands on 480..539.
        EXPECT_EQ(silhouettes.mask(510, 130), c.inMask ? 255 : 0);
    }
}

TEST(Silhouettes, MirroredMaskAndBlobCoordinates) {
    Silhouettes silhouettes;
    DepthFrame frame;
    // Columns 0..59 become 639 - 59 = 580 through 639 after the flip. Counting 6000 lit pixels
    // shows that the mask holds exactly the filled area, mirrored and not grown.
    frame.fill(0, 10, 60, 100, 1500); // at the camera's own left edge
    ASSERT_EQ(silhouettes.find(frame), 1);
    EXPECT_EQ(silhouettes.mask(639, 50), 255);
    EXPECT_EQ(silhouettes.mask(0, 50), 0);
    EXPECT_EQ(cv::countNonZero(silhouettes.depthImage.getCvImage()), 60 * 100);
    const ofRectangle& box = silhouettes.blobFinder.blobs[0].boundingRect;
    EXPECT_EQ(box.x, 580);
    EXPECT_EQ(box.y, 10);

    // With a vertical flip only, rows 10..109 become 479 - 109 = 370 through 469, and x stays at
    // 0.
    silhouettes.settings.flipVertical = true;
    silhouettes.settings.flipHorizontal = false;
    ASSERT_EQ(silhouettes.find(frame), 1);
    EXPECT_EQ(silhouettes.blobFinder.blobs[0].boundingRect.x, 0);
    EXPECT_EQ(silhouettes.blobFinder.blobs[0].boundingRect.y, 480 - 110);
}

TEST(Silhouettes, ThreeBodiesGiveTheTwoLargestLargestFirst) {
    Silhouettes silhouettes;
    DepthFrame frame;
    // The contour area of a w x h block is (w - 1) x (h - 1), as the comments show. Only two
    // bodies come back: the 19701 one, the smallest, is dropped. After the flip their left edges
    // are 639 - 349 = 290 and 639 - 569 = 70.
    frame
        .fill(20, 50, 100, 200, 1500)   // 99 x 199 = 19701
        .fill(200, 50, 150, 200, 2000)  // 149 x 199 = 29651
        .fill(450, 50, 120, 180, 1000); // 119 x 179 = 21301
    ASSERT_EQ(silhouettes.find(frame), 2);
    ASSERT_EQ(silhouettes.blobFinder.blobs.size(), 2u);
    const ofxCvBlob& first = silhouettes.blobFinder.blobs[0];
    const ofxCvBlob& second = silhouettes.blobFinder.blobs[1];
    EXPECT_FLOAT_EQ(first.area, 29651);
    EXPECT_FLOAT_EQ(second.area, 21301);
    EXPECT_EQ(first.boundingRect.x, 639 - 349);
    EXPECT_EQ(second.boundingRect.x, 639 - 569);
    EXPECT_FALSE(first.hole);
    EXPECT_FALSE(second.hole);
}

TEST(Silhouettes, RingGivesItsOuterOutlineOnly) {
    Silhouettes silhouettes;
    DepthFrame frame;
    // The outer outline's area is the full 199 * 199, with the hole not subtracted. Its four
    // points are the corners of the square.
    frame.fill(100, 100, 200, 200, 1500)
        .fill(150, 150, 100, 100, 0)   // the hole
        .fill(180, 180, 50, 50, 1500); // a body standing inside the hole
    ASSERT_EQ(silhouettes.find(frame), 1);
    const ofxCvBlob& ring = silhouettes.blobFinder.blobs[0];
    EXPECT_FLOAT_EQ(ring.area, 199 * 199);
    EXPECT_FALSE(ring.hole);
    EXPECT_EQ(ring.boundingRect.width, 200);
    EXPECT_EQ(ring.nPts, 4);

    // The mask still holds the hole and the body inside it: asked for holes
    // too, the outline around the hole is marked as one.
    ofxCvContourFinder withHoles;
    // The arguments are min area 0, max area 153600, at most 3 outlines, and holes wanted. The
    // results come in the order outer ring, hole, inner body (49 * 49).
    ASSERT_EQ(withHoles.findContours(silhouettes.depthImage, 0, 153600, 3, true), 3);
    EXPECT_FALSE(withHoles.blobs[0].hole);
    EXPECT_TRUE(withHoles.blobs[1].hole);
    EXPECT_FALSE(withHoles.blobs[2].hole);
    EXPECT_FLOAT_EQ(withHoles.blobs[2].area, 49 * 49);
}

// Both limits exclude their own value: 2000 itself is dropped and 2040 kept, and 153600, half of
// 640 x 480, is dropped.
TEST(Silhouettes, AreaLimitsAreStrict) {
    struct Case {
        int w;
        int h;
        bool kept;
    };
    const Case cases[] = {
        {51, 41, false},   // 50 x 40 = 2000, the minimum itself
        {52, 41, true},    // 2040
        {481, 321, false}, // 480 x 320 = 153600, half the frame
        {480, 321, true},  // 153280
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        Silhouettes silhouettes;
        DepthFrame frame;
        // The widest case ends at column 530 and the tallest at row 370, so every block stays
        // inside the frame.
        frame.fill(50, 50, c.w, c.h, 1500);
        EXPECT_EQ(silhouettes.find(frame), c.kept ? 1 : 0);
    }
}

} // namespace
