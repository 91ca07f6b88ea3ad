/*
 * Checks the depth kit's conversions between raw 11-bit Kinect values, millimetres and grey
 * levels, then the frame store and the fakenect recording writer that use them. Frames are handed
 * to ofxKinectFrameBuffers through depthFrameReceived, published by takeNewest, and only then read
 * through depthMillimetres and depthGrey. FakenectWriter is driven as addFrame calls then finish,
 * after which it refuses frames; its INDEX.txt and image files are read back from a temporary
 * folder. The unwritable-folder case shows that a writer which failed at construction fails every
 * later call as well.
 */
#include "FakenectWriter.h"
#include "FileText.h"
#include "KinectTestSupport.h"
#include "TempFolder.h"
#include "ofxKinectDepth.h"
#include "ofxKinectFrameBuffers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using gktest::readFile;

// Pins both ends of the mapping: the no-reading value and 0 mm map onto each other, raw 0 is the
// nearest distance the fit gives, and 1 mm has no raw value of its own, so it lands on raw 0's 300
// mm.
TEST(KinectRawDepth, ConversionEnds) {
    EXPECT_EQ(ofxKinectRawToMillimetres(OFX_KINECT_RAW_NO_READING), 0);
    EXPECT_EQ(ofxKinectRawToMillimetres(0), 300);  // 1000 / 3.3309...
    EXPECT_EQ(ofxKinectRawToMillimetres(2046), 0); // beyond the fit's range
    EXPECT_EQ(ofxKinectMillimetresToRaw(0), OFX_KINECT_RAW_NO_READING);
    EXPECT_EQ(ofxKinectRawToMillimetres(ofxKinectMillimetresToRaw(1)), 300); // nearest there is
}

// Millimetres written as raw values come back within half a raw step, so
// their grey levels differ by at most two.
TEST(KinectRawDepth, MillimetresSurviveTheRoundTrip) {
    for (int mm = 300; mm < 10000; ++mm) {
        const uint16_t raw = ofxKinectMillimetresToRaw(static_cast<uint16_t>(mm));
        const int back = ofxKinectRawToMillimetres(raw);
        // Raw 0 has no lower neighbour, so its gap below counts as zero.
        const int below = raw > 0 ? ofxKinectRawToMillimetres(raw - 1) : back;
        const int above = ofxKinectRawToMillimetres(raw + 1);
        // Allowed error is half the wider gap to a neighbouring raw value, plus one for rounding.
        // A neighbour that maps to 0 mm lies beyond the fit and is left out. For example,
        // neighbours at 1000 and 1006 around 1003 give max(3, 3) / 2 + 1 = 2 mm.
        const int halfStep = std::max(back - below, above > 0 ? above - back : 0) / 2 + 1;
        ASSERT_LE(std::abs(back - mm), halfStep) << mm << " mm";
        // Up to 1.5 m the raw steps are fine enough for a fixed bound of 3 mm, whatever the half
        // step works out to.
        if (mm <= 1500) {
            ASSERT_LE(std::abs(back - mm), 3) << mm << " mm";
        }
        ASSERT_LE(std::abs(ofxKinectGreyForMillimetres(static_cast<uint16_t>(back)) -
                           ofxKinectGreyForMillimetres(static_cast<uint16_t>(mm))),
                  2)
            << mm << " mm";
    }
}

// Raw frames go to grey through a table of their own; every raw value must
// keep the grey level and the millimetres of the per-value conversions, also
// when the library hands the frame over at an odd address as fakenect does.
// Values an 11-bit camera never sends count as no reading.
TEST(KinectRawDepth, FrameStoreKeepsTheConversionOfEveryRawValue) {
    std::vector<uint16_t> raw(OFX_KINECT_PIXELS);
    for (size_t i = 0; i < raw.size(); ++i) {
        // Cycles through every 11-bit value, so index i holds raw i for i below 2048; the checks
        // on indices 0 and 2047 rely on this.
        raw[i] = static_cast<uint16_t>(i % 2048);
    }
    const std::vector<uint16_t> beyond = {2048, 4095, 32768, 65535};
    std::copy(beyond.begin(), beyond.end(), raw.end() - static_cast<long>(beyond.size()));
    // One spare leading byte, so the frame handed over at +1 starts at an odd address and every
    // 16-bit sample in it is unaligned.
    std::vector<uint8_t> handedOver(1 + raw.size() * sizeof(uint16_t));
    std::memcpy(handedOver.data() + 1, raw.data(), raw.size() * sizeof(uint16_t));

    ofxKinectFrameBuffers frames;
    frames.depthFrameReceived(handedOver.data() + 1, ofxKinectDepthFormat::Raw11Bit);
    // The store reports a new depth frame only once takeNewest is called, and the buffers are read
    // after that.
    ASSERT_TRUE(frames.takeNewest().depth);
    for (size_t i = 0; i < raw.size(); ++i) {
        const uint16_t millimetres = ofxKinectRawToMillimetres(raw[i]);
        ASSERT_EQ(frames.depthMillimetres()[i], millimetres) << "raw " << raw[i];
        ASSERT_EQ(frames.depthGrey()[i], ofxKinectGreyForMillimetres(millimetres))
            << "raw " << raw[i];
    }
    EXPECT_EQ(frames.depthGrey()[0], 255); // raw 0 is 300 mm
    // Index 2047 holds raw 2047, the last 11-bit value, which must come out black.
    EXPECT_EQ(frames.depthGrey()[2047], 0);
}

// Millimetres of a raw frame are made when asked for; they must follow each
// new frame, raw or not.
TEST(KinectRawDepth, FrameStoreMillimetresFollowEachNewFrame) {
    // Both frames are uniform, so pixel 5 stands for every pixel.
    const uint16_t nearRaw = ofxKinectMillimetresToRaw(1000);
    const uint16_t farRaw = ofxKinectMillimetresToRaw(3000);
    ofxKinectFrameBuffers frames;
    const std::vector<uint16_t> nearFrame(OFX_KINECT_PIXELS, nearRaw);
    frames.depthFrameReceived(nearFrame.data(), ofxKinectDepthFormat::Raw11Bit);
    frames.takeNewest();
    EXPECT_EQ(frames.depthMillimetres()[5], ofxKinectRawToMillimetres(nearRaw));

    const std::vector<uint16_t> farFrame(OFX_KINECT_PIXELS, farRaw);
    frames.depthFrameReceived(farFrame.data(), ofxKinectDepthFormat::Raw11Bit);
    frames.takeNewest();
    // Had the millimetres of the first frame been kept, this would still read the near distance.
    EXPECT_EQ(frames.depthMillimetres()[5], ofxKinectRawToMillimetres(farRaw));
    EXPECT_EQ(frames.depthGrey()[5],
              ofxKinectGreyForMillimetres(ofxKinectRawToMillimetres(farRaw)));

    const std::vector<uint16_t> millimetres(OFX_KINECT_PIXELS, 2000);
    // A frame already in millimetres is stored as given, and its grey comes from the same
    // millimetre-to-grey mapping used for raw frames.
    frames.depthFrameReceived(millimetres.data(), ofxKinectDepthFormat::Millimetres);
    frames.takeNewest();
    EXPECT_EQ(frames.depthMillimetres()[5], 2000);
    EXPECT_EQ(frames.depthGrey()[5], 145);
}

TEST(FakenectWriter, WritesIndexAndFramesAtThirtyPerSecond) {
    const gktest::TempFolder scene("gk-writer");
    const std::string folder = (scene.path() / "scene").string();
    std::vector<uint16_t> depth(640 * 480, 1200);
    // 0 mm has no raw value, so the writer must store the no-reading value for this pixel.
    depth[0] = 0;
    std::vector<uint8_t> rgb(640 * 480 * 3, 7);
    {
        FakenectWriter writer(folder);
        ASSERT_TRUE(writer.addFrame(depth.data(), rgb.data()));
        // Without a colour image only a depth file is written, so the index gains one line for
        // this frame.
        ASSERT_TRUE(writer.addFrame(depth.data()));
        EXPECT_EQ(writer.frameCount(), 2);
        ASSERT_TRUE(writer.finish());
        EXPECT_FALSE(writer.addFrame(depth.data()));
    }
    std::istringstream index(readFile(folder + "/INDEX.txt"));
    std::vector<std::string> names;
    for (std::string line; std::getline(index, line);) {
        names.push_back(line);
    }
    // Names carry a time that starts at 1000 s and advances by 1/30 s per frame, plus the frame
    // number. The colour image shares its depth frame's time and number.
    ASSERT_EQ(names, (std::vector<std::string>{"d-1000.000000-0.pgm", "r-1000.000000-0.ppm",
                                               "d-1000.033333-1.pgm"}));

    const std::string pgm = readFile(folder + "/" + names[0]);
    const std::string header = "P5 640 480 65535\n";
    // Two bytes per pixel after the header, with nothing between or after.
    ASSERT_EQ(pgm.size(), header.size() + 640 * 480 * 2);
    EXPECT_EQ(pgm.substr(0, header.size()), header);
    uint16_t first = 0;
    uint16_t second = 0;
    // The header is 17 bytes long, so the samples behind it sit at an odd offset and are copied
    // out with memcpy rather than read through a cast. They are compared in host byte order.
    std::memcpy(&first, pgm.data() + header.size(), 2);
    std::memcpy(&second, pgm.data() + header.size() + 2, 2);
    EXPECT_EQ(first, OFX_KINECT_RAW_NO_READING);
    EXPECT_EQ(second, ofxKinectMillimetresToRaw(1200));

    const std::string ppm = readFile(folder + "/" + names[1]);
    EXPECT_EQ(ppm, "P6 640 480 255\n" + std::string(640 * 480 * 3, '\7'));
}

TEST(FakenectWriter, UnwritableFolderIsReported) {
    // A directory can't be created under /proc, so the writer is not ok from the start, and every
    // later call fails.
    FakenectWriter writer("/proc/no_such_folder/scene");
    EXPECT_FALSE(writer.ok());
    std::vector<uint16_t> depth(640 * 480, 1200);
    EXPECT_FALSE(writer.addFrame(depth.data()));
    EXPECT_FALSE(writer.finish());
}

} // namespace
