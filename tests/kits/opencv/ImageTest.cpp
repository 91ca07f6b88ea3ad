/*
 * Checks the OpenCV image kit's grey and colour images. The tests fill images through
 * setFromPixels and read them back through getPixels, with helpers that do both. Cases cover the
 * four flips of mirror, which swaps the image with a scratch buffer, threshold at any int level,
 * and copies that share neither pixels nor scratch buffer. They also check logging and unchanged
 * state when an image is unallocated, that no OpenCV worker threads start, and that pixels keep
 * RGB order in three channels.
 */
#include "ofxCvColorImage.h"
#include "ofxCvGrayscaleImage.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <climits>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Pixels = std::vector<unsigned char>;

ofxCvGrayscaleImage greyImage(int w, int h, const Pixels& pixels) {
    ofxCvGrayscaleImage image;
    image.setFromPixels(pixels.data(), w, h);
    return image;
}

Pixels pixelsOf(const ofxCvImage& image) {
    const unsigned char* p = image.getPixels();
    // Copies width x height x channels bytes, which assumes rows without padding.
    return Pixels(p, p + image.getWidth() * image.getHeight() * image.getChannels());
}

// 3 x 2, no two pixels alike, so every flip is told apart.
const Pixels kAsymmetric = {1, 2, 3, 4, 5, 6};

TEST(CvGrayscaleImage, MirrorFlipsByBothToggles) {
    struct Case {
        bool vertical;
        bool horizontal;
        Pixels expected;
    };
    // A vertical flip swaps the rows (1 2 3 with 4 5 6); a horizontal flip reverses each row.
    const Case cases[] = {
        {false, false, {1, 2, 3, 4, 5, 6}},
        {false, true, {3, 2, 1, 6, 5, 4}},
        {true, false, {4, 5, 6, 1, 2, 3}},
        {true, true, {6, 5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "vertical " << c.vertical << ", horizontal " << c.horizontal);
        ofxCvGrayscaleImage image = greyImage(3, 2, kAsymmetric);
        // The reference is taken before mirroring, so the check below shows that the flip writes
        // back into the same cv::Mat storage.
        cv::Mat& held = image.getCvImage();
        image.mirror(c.vertical, c.horizontal);
        EXPECT_EQ(pixelsOf(image), c.expected);
        EXPECT_EQ(image.getWidth(), 3);
        EXPECT_EQ(image.getHeight(), 2);
        // The image the game ANDs into is the one it holds a reference to.
        EXPECT_EQ(held.data, image.getPixels());
        // Flipping back through the swapped scratch buffer restores the frame.
        image.mirror(c.vertical, c.horizontal);
        EXPECT_EQ(pixelsOf(image), kAsymmetric);
    }
}

TEST(CvGrayscaleImage, ThresholdRulesHoldForAnyIntegerLevel) {
    Pixels ramp(256);
    for (int g = 0; g < 256; ++g) {
        ramp[g] = static_cast<unsigned char>(g);
    }
    // Levels below 0, above 255 and at the int extremes are included: below 0 every grey is above
    // the level, and from 255 upwards none is.
    const int levels[] = {INT_MIN, -1000, -1, 0, 1, 70, 230, 254, 255, 256, 999, INT_MAX};
    for (const int level : levels) {
        for (const bool invert : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", invert " << invert);
            ofxCvGrayscaleImage image = greyImage(256, 1, ramp);
            image.threshold(level, invert);
            const Pixels cut = pixelsOf(image);
            for (int g = 0; g < 256; ++g) {
                // A pixel turns white when strictly above the level, and inversion swaps the two
                // results. At level 70, grey 70 gives 0 and grey 71 gives 255.
                const bool above = g > level;
                const int expected = (above != invert) ? 255 : 0;
                ASSERT_EQ(cut[g], expected) << "grey " << g;
            }
        }
    }
}

TEST(CvGrayscaleImage, CopiesAreDeepAndIndependent) {
    ofxCvGrayscaleImage source = greyImage(3, 2, kAsymmetric);

    ofxCvGrayscaleImage constructed(source);
    ofxCvGrayscaleImage assigned;
    assigned.allocate(7, 5); // another size: takes the source's
    assigned = source;
    ofxCvGrayscaleImage sameSize;
    sameSize.allocate(3, 2);
    sameSize = source;

    // Overwriting the source after copying must show in none of the three copies.
    source.getCvImage().setTo(99);
    for (const ofxCvGrayscaleImage* copy : {&constructed, &assigned, &sameSize}) {
        EXPECT_EQ(copy->getWidth(), 3);
        EXPECT_EQ(copy->getHeight(), 2);
        EXPECT_EQ(pixelsOf(*copy), kAsymmetric);
    }
    // Writing into one copy reaches neither the source nor the other copies.
    constructed.getCvImage().setTo(7);
    EXPECT_EQ(pixelsOf(source), Pixels(6, 99));
    EXPECT_EQ(pixelsOf(assigned), kAsymmetric);

    ofxCvGrayscaleImage empty;
    // Assigning an unallocated image leaves the target unallocated as well.
    assigned = empty;
    EXPECT_FALSE(assigned.isAllocated());
}

TEST(CvGrayscaleImage, MirroringACopyLeavesTheOriginalAlone) {
    // A flip swaps the image with a scratch buffer; copies must not share it.
    ofxCvGrayscaleImage original = greyImage(3, 2, kAsymmetric);
    original.mirror(false, true);
    ofxCvGrayscaleImage copy = original;
    copy.mirror(false, true);
    // The original has now been flipped both ways, 6 5 4 / 3 2 1. The copy, taken after the first
    // flip alone, is back to the starting pixels.
    original.mirror(true, false);
    EXPECT_EQ(pixelsOf(copy), kAsymmetric);
    EXPECT_EQ(pixelsOf(original), Pixels({6, 5, 4, 3, 2, 1}));
    copy.mirror(true, false);
    EXPECT_EQ(pixelsOf(original), Pixels({6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(pixelsOf(copy), Pixels({4, 5, 6, 1, 2, 3}));

    ofxCvGrayscaleImage assigned;
    assigned = copy;
    // The assigned image has a scratch buffer of its own too: flipping it leaves the copy's pixels
    // alone.
    assigned.mirror(true, true);
    EXPECT_EQ(pixelsOf(copy), Pixels({4, 5, 6, 1, 2, 3}));
}

TEST(CvGrayscaleImage, UnallocatedImageLogsAndStaysAsItWas) {
    ofxCvGrayscaleImage image;
    testing::internal::CaptureStderr();
    image.mirror(true, true);
    image.threshold(100, true);
    const std::string err = testing::internal::GetCapturedStderr();
    // One line per call, in call order.
    EXPECT_EQ(err, "in mirror, need to allocate image first\n"
                   "in threshold, image is not allocated\n");
    EXPECT_FALSE(image.isAllocated());
    EXPECT_EQ(image.getPixels(), nullptr);
}

int threadsOfThisProcess() {
    // On Linux each entry under /proc/self/task is one thread of this process.
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

// The game's images are small enough that OpenCV's worker threads cost more
// than they save: the kit's operations run on the calling thread.
TEST(CvGrayscaleImage, OperationsStartNoOpenCvWorkers) {
    ofxCvGrayscaleImage image;
    image.allocate(640, 480);
    // The copy is allocated before the count is taken, so only threads started by the loop can
    // change it.
    ofxCvGrayscaleImage other = image;
    const int before = threadsOfThisProcess();
    for (int i = 0; i < 10; ++i) {
        image.mirror(false, true);
        image.threshold(70 + i);
        other = image;
        other.threshold(230, true);
        // Writes the AND straight into the first image's own matrix.
        cv::bitwise_and(image.getCvImage(), other.getCvImage(), image.getCvImage());
    }
    EXPECT_EQ(threadsOfThisProcess(), before);
}

TEST(CvGrayscaleImage, SetFromPixelsCopiesAndFollowsTheSize) {
    Pixels frame = kAsymmetric;
    ofxCvGrayscaleImage image;
    image.setFromPixels(frame.data(), 3, 2);
    frame[0] = 200; // the caller's buffer is not kept
    EXPECT_EQ(pixelsOf(image), kAsymmetric);

    const Pixels wide = {9, 8, 7, 6, 5, 4, 3, 2};
    image.setFromPixels(wide.data(), 8, 1);
    EXPECT_EQ(image.getWidth(), 8);
    EXPECT_EQ(image.getHeight(), 1);
    EXPECT_EQ(pixelsOf(image), wide);

    testing::internal::CaptureStderr();
    // A null pointer and a zero width are each refused with a log line, and the image keeps its 8
    // x 1 pixels.
    image.setFromPixels(nullptr, 8, 1);
    image.allocate(0, 4);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("setFromPixels"), std::string::npos);
    EXPECT_NE(err.find("allocate"), std::string::npos);
    EXPECT_EQ(pixelsOf(image), wide);

    image.clear();
    EXPECT_FALSE(image.isAllocated());
}

TEST(CvColorImage, HoldsThreeChannelsInRgbOrder) {
    const Pixels rgb = {10, 20, 30, 40, 50, 60};
    ofxCvColorImage image;
    image.allocate(2, 1);
    // Three 8-bit channels per pixel.
    EXPECT_EQ(image.getCvImage().type(), CV_8UC3);
    image.setFromPixels(rgb.data(), 2, 1);
    EXPECT_EQ(pixelsOf(image), rgb);
    // Row 0, column 1 is the second pixel, with its bytes in the order given, so no swap to BGR
    // takes place.
    EXPECT_EQ(image.getCvImage().at<cv::Vec3b>(0, 1), cv::Vec3b(40, 50, 60));

    ofxCvColorImage copy = image;
    image.getCvImage().setTo(cv::Scalar(0, 0, 0));
    EXPECT_EQ(pixelsOf(copy), rgb);
}

} // namespace
