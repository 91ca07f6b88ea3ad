#include "KinectTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace kinecttest;

std::string retryLine(int index, int tries) {
    return "ofxKinect: Device " + std::to_string(index) +
           " isn't delivering data, reconnecting tries: " + std::to_string(tries) + "\n";
}

class KinectReconnectTest : public FakeKinectTest {
protected:
    // Advances the clock to `millis` and runs one update, returning its log.
    CapturedOutput updateAt(ofxKinect& kinect, uint64_t millis) {
        now = millis;
        return captureOutput([&] { kinect.update(); });
    }
};

TEST_F(KinectReconnectTest, RetriesEveryTwoSecondsFiveTimesAtMost) {
    fake->setDevices({});
    ofxKinect kinect;
    ASSERT_TRUE(kinect.init(false, true, false));
    now = 500;
    captureOutput([&] { EXPECT_FALSE(kinect.open()); });

    // A failed open is no attempt: the interval runs from the clock's start.
    EXPECT_EQ(updateAt(kinect, 2000).out, "");
    int tries = 0;
    uint64_t last = 2001;
    auto log = updateAt(kinect, last);
    EXPECT_EQ(log.out, retryLine(-1, ++tries) + "ofxKinect: No available devices found\n");
    while (tries < 5) {
        EXPECT_EQ(updateAt(kinect, last + 2000).out, "");
        last += 2001;
        EXPECT_EQ(updateAt(kinect, last).out,
                  retryLine(-1, ++tries) + "ofxKinect: No available devices found\n");
    }
    EXPECT_EQ(updateAt(kinect, 100000).out, "");

    // A device that appears after the retries ran out waits for an open.
    fake->setDevices({"A01"});
    EXPECT_EQ(updateAt(kinect, 200000).out, "");
    EXPECT_FALSE(kinect.isConnected());
}

TEST_F(KinectReconnectTest, PicksUpADeviceConnectedLater) {
    fake->setDevices({});
    ofxKinect kinect;
    ASSERT_TRUE(kinect.init(false, true, false));
    EXPECT_TRUE(kinect.setCameraTiltAngle(-8));
    captureOutput([&] { kinect.open(); });
    updateAt(kinect, 2001);

    fake->setDevices({"A01"});
    const auto log = updateAt(kinect, 4002);
    EXPECT_EQ(log.out, retryLine(-1, 2));
    ASSERT_TRUE(kinect.isConnected());
    ASSERT_TRUE(fake->waitForTurns("A01"));
    EXPECT_EQ(fake->deviceLog("A01").tilts, (std::vector<double>{-8}));

    const auto frame = depthFrame(1500);
    ASSERT_TRUE(fake->pushDepthFrame(frame.data()));
    kinect.update();
    EXPECT_TRUE(kinect.isFrameNew());
    // Delivering now: no more retries, however long frames then pause.
    EXPECT_EQ(updateAt(kinect, 60000).out, "");
    EXPECT_EQ(fake->deviceLog("A01").opens, 1);
}

TEST_F(KinectReconnectTest, SilentDeviceIsReopenedAndAFrameResetsTheCount) {
    ofxKinect kinect;
    ASSERT_TRUE(kinect.init(false, true, false));
    // A successful open starts the interval.
    now = 1000;
    ASSERT_TRUE(kinect.open(0));
    EXPECT_EQ(updateAt(kinect, 2001).out, "");
    EXPECT_EQ(updateAt(kinect, 3001).out, retryLine(0, 1));
    EXPECT_EQ(updateAt(kinect, 5002).out, retryLine(0, 2));
    EXPECT_EQ(updateAt(kinect, 7003).out, retryLine(0, 3));
    ASSERT_TRUE(fake->waitForTurns("A01"));
    const Log log = fake->deviceLog("A01");
    EXPECT_EQ(log.opens, 4);
    EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "close"), 3);
    EXPECT_EQ(log.leds.back(), ofxKinectLed::Green);
    ASSERT_TRUE(kinect.isConnected());

    const auto frame = depthFrame(1500);
    ASSERT_TRUE(fake->pushDepthFrame(frame.data()));
    EXPECT_EQ(updateAt(kinect, 7004).out, "");
    EXPECT_TRUE(kinect.isFrameNew());

    // The operator closes (no retries while closed) and reopens: the count
    // starts again, so five more retries are made.
    kinect.close();
    EXPECT_EQ(updateAt(kinect, 20000).out, "");
    EXPECT_FALSE(kinect.isConnected());
    ASSERT_TRUE(kinect.open(0));
    uint64_t at = 20000;
    for (int tries = 1; tries <= 5; ++tries) {
        at += 2001;
        EXPECT_EQ(updateAt(kinect, at).out, retryLine(0, tries));
    }
    EXPECT_EQ(updateAt(kinect, at + 10000).out, "");
    EXPECT_EQ(fake->deviceLog("A01").opens, 10);
}

// An open asked of a camera that runs already opens nothing, so the running
// device is not taken for a silent one when the next update has no frame.
TEST_F(KinectReconnectTest, OpenWhileDeliveringStartsNoRetry) {
    ofxKinect kinect;
    ASSERT_TRUE(kinect.init(false, true, false));
    ASSERT_TRUE(kinect.open());
    const auto frame = depthFrame(1500);
    ASSERT_TRUE(fake->pushDepthFrame(frame.data()));
    EXPECT_EQ(updateAt(kinect, 1000).out, "");

    now = 60000;
    const auto log = captureOutput([&] {
        EXPECT_FALSE(kinect.open());
        EXPECT_TRUE(kinect.open(0));
    });
    EXPECT_EQ(countOf(log.out, "ofxKinect: No available devices found\n"), 1);
    EXPECT_EQ(updateAt(kinect, 60001).out, "");
    EXPECT_TRUE(kinect.isConnected());
    EXPECT_EQ(fake->deviceLog("A01").opens, 1);
}

} // namespace
