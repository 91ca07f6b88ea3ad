/*
 * Tests that ofLog drops lines below the current level, sends each kept line to its stream with
 * one newline, and formats printf-style arguments. Verbose, notice and warning lines go to
 * standard output; error and fatal lines go to standard error. The fixture puts the level back to
 * notice after each test, so no level change leaks into the next. A last test checks that
 * ofToDataPath puts relative names under "data/" and leaves absolute ones as they are.
 */
#include "OutputCapture.h"
#include "ofLog.h"
#include "ofUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using gktest::CapturedOutput;
using gktest::captureOutput;

class LogTest : public ::testing::Test {
protected:
    void TearDown() override { ofSetLogLevel(OF_LOG_NOTICE); }
};

TEST_F(LogTest, DefaultLevelIsNoticeSoVerboseLinesAreDropped) {
    EXPECT_EQ(ofGetLogLevel(), OF_LOG_NOTICE);
    // captureOutput runs the lambda and returns what it wrote to standard output and standard
    // error.
    const CapturedOutput c = captureOutput([] {
        ofLog(OF_LOG_VERBOSE, "ofxKinect: Creating ofxKinect");
        ofLog(OF_LOG_NOTICE, "shown");
    });
    EXPECT_EQ(c.out, "shown\n");
    EXPECT_EQ(c.err, "");
}

TEST_F(LogTest, LevelsGoToTheirStreamsOneLineEachWithTheTextAsGiven) {
    ofSetLogLevel(OF_LOG_VERBOSE);
    const CapturedOutput c = captureOutput([] {
        ofLog(OF_LOG_VERBOSE, "OF app is being terminated!");
        ofLog(OF_LOG_NOTICE, "n %d", 1);
        ofLog(OF_LOG_WARNING, "ofxKinect: Device %d isn't delivering data, reconnecting tries: %d",
              -1, 2);
        // The format already ends in a newline, and the expected text shows it is not doubled.
        ofLog(OF_LOG_ERROR, "Error: %s\n", "Missing GL version");
        ofLog(OF_LOG_FATAL_ERROR, "fatal");
    });
    EXPECT_EQ(c.out, "OF app is being terminated!\nn 1\n"
                     "ofxKinect: Device -1 isn't delivering data, reconnecting tries: 2\n");
    EXPECT_EQ(c.err, "Error: Missing GL version\nfatal\n");
}

TEST_F(LogTest, RaisingTheLevelFiltersLowerOnes) {
    ofSetLogLevel(OF_LOG_ERROR);
    const CapturedOutput c = captureOutput([] {
        ofLog(OF_LOG_WARNING, "dropped");
        ofLog(OF_LOG_ERROR, "kept");
    });
    EXPECT_EQ(c.out, "");
    EXPECT_EQ(c.err, "kept\n");
}

TEST(DataPath, RelativeNamesLiveInTheDataFolder) {
    EXPECT_EQ(ofToDataPath("settings.xml"), "data/settings.xml");
    EXPECT_EQ(ofToDataPath("/abs/ball.png"), "/abs/ball.png");
    const std::string here = std::filesystem::current_path().string();
    // With true, the path is joined to the working directory, and ".." segments are resolved as
    // well.
    EXPECT_EQ(ofToDataPath("ANDYB.ttf", true), here + "/data/ANDYB.ttf");
    EXPECT_EQ(ofToDataPath("fonts/../ANDYB.ttf", true), here + "/data/ANDYB.ttf");
    EXPECT_EQ(ofToDataPath("/abs/ball.png", true), "/abs/ball.png");
}

} // namespace
