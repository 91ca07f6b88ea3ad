/*
 * Checks that a recording written by FakenectWriter reads back as raw depth frames in the order it
 * was written. SetUp writes four frames (near, near, far, near) into a temporary folder. One test
 * reads them back as played frames, another as distinct frames, and the last breaks the recording
 * step by step and checks each error text.
 */
#include "RecordedFrames.h"
#include "FakenectWriter.h"
#include "TempFolder.h"
#include "ofxKinectDepth.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr size_t kPixels = 640 * 480;

// Depths whose raw values differ in both bytes, so a reader that takes the
// file's bytes in the wrong order gets other values.
std::vector<uint16_t> sceneAt(uint16_t millimetres) {
    std::vector<uint16_t> depth(kPixels, millimetres);
    // The first two pixels and the last one differ from the fill, so a reader that shifts or drops
    // pixels at either end of the frame also gets other values.
    depth[0] = 0;
    depth[1] = 650;
    depth[kPixels - 1] = 3700;
    return depth;
}

// Expected contents are in raw units, because played frames are compared pixel for pixel against
// each millimetre value converted with ofxKinectMillimetresToRaw.
std::vector<uint16_t> rawOf(const std::vector<uint16_t>& millimetres) {
    std::vector<uint16_t> raw(millimetres.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        raw[i] = ofxKinectMillimetresToRaw(millimetres[i]);
    }
    return raw;
}

// A recording whose second frame repeats the first: near, near, far, near.
class RecordedFramesTest : public testing::Test {
protected:
    void SetUp() override {
        FakenectWriter writer(scene);
        const std::vector<uint8_t> rgb(kPixels * 3, 9);
        // Only the first call passes colour pixels; the other three pass depth alone.
        ASSERT_TRUE(writer.addFrame(near.data(), rgb.data()));
        ASSERT_TRUE(writer.addFrame(near.data()));
        ASSERT_TRUE(writer.addFrame(far.data()));
        ASSERT_TRUE(writer.addFrame(near.data()));
        ASSERT_TRUE(writer.finish());
    }

    // Must stay declared before scene, since members initialise in declaration order and scene is
    // built from folder.path().
    gktest::TempFolder folder{"gk-recorded"};
    std::string scene = (folder.path() / "scene").string();
    std::vector<uint16_t> near = sceneAt(1200);
    std::vector<uint16_t> far = sceneAt(2600);
};

TEST_F(RecordedFramesTest, PlaybackKeepsTheOrderAndRepeatsAndTheWritersValues) {
    // Guards the test itself: if the raw value for 650 mm had equal high and low bytes, a reader
    // with the wrong byte order would still pass.
    ASSERT_NE(rawOf(near)[1] >> 8, rawOf(near)[1] & 0xff);
    std::string error;
    const RecordedPlayback playback = readRecordedPlayback(scene, error);
    ASSERT_EQ(error, "");
    // size() counts played frames (4), while frames holds only the distinct ones.
    ASSERT_EQ(playback.size(), 4u);
    EXPECT_EQ(playback.frames.size(), 3u); // the repeat is a link, read once
    const std::vector<std::vector<uint16_t>> expected = {rawOf(near), rawOf(near), rawOf(far),
                                                         rawOf(near)};
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::vector<uint16_t> played(playback.frame(i), playback.frame(i) + kPixels);
        EXPECT_EQ(played, expected[i]) << "played frame " << i;
    }
    // A pixel in the middle of the far frame converts to the same millimetres as a round trip of
    // 2600, so the raw values agree with the conversion functions.
    EXPECT_EQ(ofxKinectRawToMillimetres(playback.frame(2)[kPixels / 2]),
              ofxKinectRawToMillimetres(ofxKinectMillimetresToRaw(2600)));
}

TEST_F(RecordedFramesTest, DistinctFramesOfScenesAreReadOnce) {
    std::string error;
    const auto frames = readRecordedFrames(folder.path().string(), {"scene"}, error);
    ASSERT_EQ(error, "");
    // Only the second frame, a repeat of the one before it, is left out; the last frame is kept
    // even though its values equal the first's.
    EXPECT_EQ(frames, (std::vector<std::vector<uint16_t>>{rawOf(near), rawOf(far), rawOf(near)}));
}

TEST_F(RecordedFramesTest, UnreadableRecordingsAreEmptyWithTheReason) {
    std::string error;
    EXPECT_TRUE(readRecordedPlayback(scene + "-missing", error).empty());
    EXPECT_EQ(error, "no recording at " + scene + "-missing");

    const std::string first = scene + "/d-1000.000000-0.pgm";
    // Replaces the first depth file with a header alone, claiming 320 by 240, so the whole read
    // fails and the error names that file.
    std::ofstream(first, std::ios::binary | std::ios::trunc) << "P5 320 240 65535\n";
    error.clear();
    EXPECT_TRUE(readRecordedPlayback(scene, error).empty());
    EXPECT_EQ(error, "not a raw depth frame: " + first);

    // An index that lists no depth file leaves nothing to play, even though the depth files are
    // still in the folder.
    std::ofstream(scene + "/INDEX.txt", std::ios::trunc) << "r-1000.000000-0.ppm\n";
    error.clear();
    EXPECT_TRUE(readRecordedPlayback(scene, error).empty());
    EXPECT_EQ(error, "no depth frames in " + scene);
}

} // namespace
