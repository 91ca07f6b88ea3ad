/*
 * Checks the kit end to end against libfreenect's fakenect simulator. It writes a recording of a
 * known scene, then runs the separate probe program with the simulator on its library path.
 * Finally it compares the probe's grey, millimetre and colour files with what was recorded. Depth
 * is compared with the scripted values after the kit's conversion to raw and back, and grey is
 * compared both exactly against that and within 2 of the scripted depth's grey.
 */
#include "FakenectWriter.h"
#include "FileText.h"
#include "KinectTestSupport.h"
#include "TempFolder.h"
#include "ofxKinectDepth.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using gktest::readFile;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Writes a scene with every depth from 0 to 9999 mm, runs the probe program
// over libfreenect's simulator and checks the kit's images against it.
TEST(KinectOverFakenect, DeliversTheRecordedDepthsAndColours) {
    // FAKENECT_DIR and KINECT_PROBE are paths fixed at build time.
    const std::string simulator = FAKENECT_DIR;
    // libfreenect-dev always brings the simulator (libfreenect0.5), so its
    // absence is a broken install, not a reason to skip.
    ASSERT_TRUE(std::filesystem::exists(simulator + "/libfreenect.so.0.5"))
        << "fakenect is not installed in " << simulator;
    const gktest::TempFolder scene("gk-fakenect");
    const std::string folder = (scene.path() / "scene").string();

    std::vector<uint16_t> depth(kWidth * kHeight);
    std::vector<uint8_t> rgb(kWidth * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int i = y * kWidth + x;
            // 307200 pixels hold the values 0 to 9999 thirty times plus 7200 more, so every depth
            // in that range appears.
            depth[i] = static_cast<uint16_t>(i % 10000);
            // Red runs from 1 to 255 and is never 0. The probe takes a non-zero first colour byte
            // as the sign that a colour frame has arrived.
            rgb[i * 3] = static_cast<uint8_t>(1 + x % 255);
            rgb[i * 3 + 1] = static_cast<uint8_t>(y);
            // y up to 479 and x+y up to 1118 wrap modulo 256 in the cast.
            rgb[i * 3 + 2] = static_cast<uint8_t>(x + y);
        }
    }
    FakenectWriter writer(folder);
    // Fifteen identical frames, so whichever frame the probe catches holds the same scene.
    for (int frame = 0; frame < 15; ++frame) {
        ASSERT_TRUE(writer.addFrame(depth.data(), rgb.data()));
    }
    ASSERT_TRUE(writer.finish());

    const std::string prefix = folder + "/probe";
    // Each path is quoted for the shell. LD_LIBRARY_PATH makes the probe load the simulator's
    // libfreenect, and FAKENECT_PATH points the simulator at the recording.
    const std::string command = "LD_LIBRARY_PATH='" + simulator + "' FAKENECT_PATH='" + folder +
                                "' '" + KINECT_PROBE + "' '" + prefix + "'";
    const int status = std::system(command.c_str());
    // system returns a wait status, so it is decoded with the wait macros; the probe uses exit
    // codes 1 to 4 for its failures.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the probe got no frames over fakenect";

    const std::string grey = readFile(prefix + ".grey");
    const std::string mm = readFile(prefix + ".mm");
    const std::string colour = readFile(prefix + ".rgb");
    ASSERT_EQ(grey.size(), depth.size());
    ASSERT_EQ(mm.size(), depth.size() * 2);
    ASSERT_EQ(colour.size(), rgb.size());
    // The .mm file is the probe's uint16_t buffer written as bytes, read back in host byte order.
    const auto* millimetres = reinterpret_cast<const uint16_t*>(mm.data());
    for (size_t i = 0; i < depth.size(); ++i) {
        // The expected millimetres are the scripted depth taken to raw and back, since the
        // conversion need not return every value unchanged.
        const uint16_t replayed = ofxKinectRawToMillimetres(ofxKinectMillimetresToRaw(depth[i]));
        ASSERT_EQ(millimetres[i], replayed) << "pixel " << i;
        const int scriptedGrey = ofxKinectGreyForMillimetres(depth[i]);
        const int seen = static_cast<uint8_t>(grey[i]);
        ASSERT_EQ(seen, ofxKinectGreyForMillimetres(replayed)) << "pixel " << i;
        // The round trip may move grey by at most 2 from the grey of the scripted depth.
        ASSERT_LE(std::abs(seen - scriptedGrey), 2) << depth[i] << " mm";
    }
    // readFile returns chars, so the lambda compares both sides as unsigned bytes.
    EXPECT_TRUE(std::equal(rgb.begin(), rgb.end(), colour.begin(),
                           [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); }));
}

} // namespace
