/*
 * Exercises the kit's frame path and device handling against the fixture's fake libfreenect. The
 * fake records each device's calls, lets a test push frames, fails init or open on request, and
 * waits for capture-thread turns. update takes the newest pushed frame, makes it current and
 * converts millimetres to grey through the table, and isFrameNew reports that frame once. Tilt
 * requests are clamped and held until a capture thread sends them. open picks the first free
 * device in serial order, and one shared context serves all objects until the last is destroyed.
 */
#include "KinectTestSupport.h"
#include "ofLog.h"
#include "ofxKinectDepth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace kinecttest;

TEST_F(FakeKinectTest, LogsItsCreationAtVerbose) {
    const ofLogLevel before = ofGetLogLevel();
    ofSetLogLevel(OF_LOG_VERBOSE);
    // The object is made and destroyed inside the capture, so only its own log lines are counted.
    const auto log = captureOutput([] { ofxKinect kinect; });
    // Restored before any check can fail, so later tests run at the level they started with.
    ofSetLogLevel(before);
    EXPECT_EQ(countOf(log.out, "ofxKinect: Creating ofxKinect\n"), 1);
}

TEST_F(FakeKinectTest, DepthBecomesGreyThroughTheTable) {
    struct Case {
        uint16_t millimetres;
        uint8_t grey;
    };
    // 0 mm draws black. From 1 to 500 mm grey is 255, then it falls with distance to 1 at 3986 mm
    // and is 0 from 3987 mm on. 829/830 and 3025/3026 are neighbours where grey steps by one.
    const std::vector<Case> cases = {
        {0, 0},     {1, 255},   {499, 255}, {500, 255}, {501, 254}, {1000, 218},
        {3300, 51}, {3986, 1},  {3987, 0},  {3999, 0},  {4000, 0},  {9999, 0},
        {10000, 0}, {65535, 0}, {830, 230}, {829, 231}, {3025, 71}, {3026, 70},
    };
    ofxKinect kinect;
    ASSERT_TRUE(kinect.init(false, true, false));
    ASSERT_TRUE(kinect.open());
    // Pixels past the listed cases stay 0 mm, which the last-pixel check reads at the far end of
    // the buffer.
    auto frame = depthFrame(0);
    for (size_t i = 0; i < cases.size(); ++i) {
        frame[i] = cases[i].millimetres;
    }
    ASSERT_TRUE(fake->pushDepthFrame(frame.data()));
    kinect.update();
    ASSERT_TRUE(kinect.isFrameNew());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(kinect.getDepthPixels()[i], cases[i].grey) << cases[i].millimetres << " mm";
        // In this path the raw buffer holds the millimetres exactly as pushed.
        EXPECT_EQ(kinect.getRawDepthPixels()[i], cases[i].millimetres);
    }
    EXPECT_EQ(kinect.getDepthPixels()[OFX_KINECT_PIXELS - 1], 0);
    EXPECT_EQ(kinect.getWidth(), 640);
    EXPECT_EQ(kinect.getHeight(), 480);
}

// Raw 11-bit frames, as the camera sends them, go through the kit's raw
// conversions, not taken for millimetres.
TEST_F(FakeKinectTest, RawDepthFrameIsConvertedAsTheCamerasOwn) {
    ofxKinect kinect;
    ASSERT_TRUE(kinect.init(false, true, false));
    ASSERT_TRUE(kinect.open());
    // The no-reading value both fills the rest of the frame and is one of the cases, so its
    // conversion is checked too.
    const std::vector<uint16_t> raw = {0, 600, 800, 1000, 1050, OFX_KINECT_RAW_NO_READING};
    auto frame = depthFrame(OFX_KINECT_RAW_NO_READING);
    std::copy(raw.begin(), raw.end(), frame.begin());
    ASSERT_TRUE(fake->pushRawDepthFrame(frame.data()));
    kinect.update();
    ASSERT_TRUE(kinect.isFrameNew());
    for (size_t i = 0; i < raw.size(); ++i) {
        // Expected values come from the kit's own conversions, so this checks that raw frames take
        // that route.
        EXPECT_EQ(kinect.getRawDepthPixels()[i], ofxKinectRawToMillimetres(raw[i])) << raw[i];
        EXPECT_EQ(kinect.getDepthPixels()[i],
                  ofxKinectGreyForMillimetres(ofxKinectRawToMillimetres(raw[i])))
            << raw[i];
    }
}

TEST_F(FakeKinectTest, NewestFrameOverwritesUntakenOneAndIsNewOnce) {
    ofxKinect kinect;
    ASSERT_TRUE(kinect.init(false, true, false));
    ASSERT_TRUE(kinect.open());
    kinect.update();
    EXPECT_FALSE(kinect.isFrameNew());

    const auto first = depthFrame(1000);
    const auto second = depthFrame(2000);
    ASSERT_TRUE(fake->pushDepthFrame(first.data()));
    // Two pushes before one update: the second overwrites the first, which is never seen.
    ASSERT_TRUE(fake->pushDepthFrame(second.data()));
    kinect.update();
    EXPECT_TRUE(kinect.isFrameNew());
    // Reading the flag clears it, so the second call in a row is false.
    EXPECT_FALSE(kinect.isFrameNew());
    EXPECT_EQ(kinect.getRawDepthPixels()[0], 2000);
    // 2000 mm maps to grey 145 through the same table.
    EXPECT_EQ(kinect.getDepthPixels()[0], 145);

    kinect.update();
    // An update with nothing pushed leaves the flag down.
    EXPECT_FALSE(kinect.isFrameNew());

    // A colour frame alone is no new depth frame, but becomes current.
    std::vector<uint8_t> rgb(OFX_KINECT_PIXELS * 3);
    for (size_t i = 0; i < rgb.size(); ++i) {
        // Byte values differ from their neighbours, so an offset or swapped channel shows in the
        // comparison.
        rgb[i] = static_cast<uint8_t>(i % 251);
    }
    ASSERT_TRUE(fake->pushVideoFrame(rgb.data()));
    kinect.update();
    EXPECT_FALSE(kinect.isFrameNew());
    EXPECT_EQ(std::vector<uint8_t>(kinect.getPixels(), kinect.getPixels() + rgb.size()), rgb);
}

TEST_F(FakeKinectTest, NoNewFrameWithoutCaptureThreadAndCloseKeepsImages) {
    ofxKinect kinect;
    // Before init there is no depth buffer at all.
    EXPECT_EQ(kinect.getDepthPixels(), nullptr);
    ASSERT_TRUE(kinect.init(false, true, false));
    const auto near = depthFrame(500);
    // A push returns false when nothing is streaming, so the frame is lost, not queued.
    EXPECT_FALSE(fake->pushDepthFrame(near.data())); // not open: nothing streams
    kinect.update();
    EXPECT_FALSE(kinect.isFrameNew());

    ASSERT_TRUE(kinect.open());
    ASSERT_TRUE(fake->pushDepthFrame(near.data()));
    kinect.update();
    kinect.close();
    // close keeps the images and the init state but drops the connection.
    EXPECT_FALSE(kinect.isFrameNew()); // made current, but the thread is gone
    EXPECT_FALSE(kinect.isConnected());
    EXPECT_TRUE(kinect.isInitialized());
    EXPECT_EQ(kinect.getDepthPixels()[123], 255);
    EXPECT_EQ(kinect.getRawDepthPixels()[123], 500);

    ASSERT_TRUE(kinect.open());
    const auto far = depthFrame(3000);
    ASSERT_TRUE(fake->pushDepthFrame(far.data()));
    // Closing before update discards the pushed 3000 mm frame, and the 500 mm image stays.
    kinect.close();
    kinect.update();
    EXPECT_FALSE(kinect.isFrameNew());
    EXPECT_EQ(kinect.getRawDepthPixels()[123], 500);
}

TEST_F(FakeKinectTest, TiltIsClampedPendingAndSentByTheCaptureThread) {
    ofxKinect kinect;
    // Before init the request is refused and the target stays at 0.
    EXPECT_FALSE(kinect.setCameraTiltAngle(10)); // not initialised
    EXPECT_EQ(kinect.getTargetCameraTiltAngle(), 0.0f);

    kinect.setRegistration(true);
    ASSERT_TRUE(kinect.init(false, true, false));
    EXPECT_TRUE(kinect.setCameraTiltAngle(45));
    // 45 is clamped to 30, and -31.5 below is clamped to -30.
    EXPECT_EQ(kinect.getTargetCameraTiltAngle(), 30.0f);
    // Nothing reaches the device before open; the request waits in the object.
    EXPECT_TRUE(fake->deviceLog("A01").tilts.empty());

    // Requested before the thread existed: sent on its first turn.
    ASSERT_TRUE(kinect.open());
    ASSERT_TRUE(fake->waitForTurns("A01"));
    Log log = fake->deviceLog("A01");
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"open", "led green", "start streams", "tilt 30"}));
    EXPECT_TRUE(log.settings.registration);
    EXPECT_TRUE(log.settings.video);
    EXPECT_FALSE(log.settings.infrared);

    // While running: on the next turn, once.
    EXPECT_TRUE(kinect.setCameraTiltAngle(-31.5f));
    ASSERT_TRUE(fake->waitForTurns("A01"));
    EXPECT_EQ(fake->deviceLog("A01").tilts, (std::vector<double>{30, -30}));

    // Requested just before closing: sent as the thread ends.
    EXPECT_TRUE(kinect.setCameraTiltAngle(0));
    kinect.close();
    log = fake->deviceLog("A01");
    // Ensures the last-four slice below stays inside the vector.
    ASSERT_GE(log.calls.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(log.calls.end() - 4, log.calls.end()),
              (std::vector<std::string>{"tilt 0", "stop streams", "led yellow", "close"}));
    EXPECT_EQ(log.tilts, (std::vector<double>{30, -30, 0}));
    // The LED goes green once on open and yellow once on close.
    EXPECT_EQ(log.leds, (std::vector<ofxKinectLed>{ofxKinectLed::Green, ofxKinectLed::Yellow}));
    EXPECT_FALSE(log.open);

    // Requested while closed: waits for the next thread.
    EXPECT_TRUE(kinect.setCameraTiltAngle(12));
    ASSERT_TRUE(kinect.open());
    ASSERT_TRUE(fake->waitForTurns("A01"));
    log = fake->deviceLog("A01");
    EXPECT_EQ(log.tilts, (std::vector<double>{30, -30, 0, 12}));
    // Reopening counts as a second open of the same device.
    EXPECT_EQ(log.opens, 2);
}

TEST_F(FakeKinectTest, OpenTakesFirstFreeDeviceInSerialOrder) {
    // Installed out of order. Open goes by sorted serial: A01, B02 and C03 are indices 0, 1 and 2.
    install({"B02", "A01", "C03"});
    ofxKinect first, second, third, fourth;
    for (ofxKinect* kinect : {&first, &second, &third, &fourth}) {
        ASSERT_TRUE(kinect->init(false, true, false));
    }
    // Four inits share one context.
    EXPECT_EQ(fake->contextInits(), 1);

    ASSERT_TRUE(first.open());
    ASSERT_TRUE(second.open());
    EXPECT_TRUE(fake->deviceLog("A01").open);
    EXPECT_TRUE(fake->deviceLog("B02").open);
    EXPECT_FALSE(fake->deviceLog("C03").open);

    // Held or unknown indices are refused by number.
    auto log = captureOutput([&] {
        EXPECT_FALSE(third.open(1));
        EXPECT_FALSE(third.open(7));
    });
    // Index 1 is held by the second object and index 7 does not exist; both are reported on the
    // error stream.
    EXPECT_EQ(countOf(log.err, "ofxKinect: Could not open device 1\n"), 1);
    EXPECT_EQ(countOf(log.err, "ofxKinect: Could not open device 7\n"), 1);

    ASSERT_TRUE(third.open());
    EXPECT_TRUE(fake->deviceLog("C03").open);
    log = captureOutput([&] { EXPECT_FALSE(fourth.open()); });
    // Having no free device is reported on the normal output, unlike a refused index.
    EXPECT_EQ(countOf(log.out, "ofxKinect: No available devices found\n"), 1);
    EXPECT_FALSE(fourth.isConnected());

    // A closed device is free again.
    first.close();
    EXPECT_FALSE(fake->deviceLog("A01").open);
    ASSERT_TRUE(fourth.open());
    EXPECT_TRUE(fake->deviceLog("A01").open);

    // An open object keeps its device; with none free the search says so,
    // and the running thread still sends the new tilt.
    log = captureOutput([&] {
        // An object that is already open still gets its tilt to its running thread.
        EXPECT_TRUE(second.setCameraTiltAngle(5));
        EXPECT_FALSE(second.open());
    });
    EXPECT_EQ(countOf(log.out, "ofxKinect: No available devices found\n"), 1);
    EXPECT_TRUE(second.isConnected());
    ASSERT_TRUE(fake->waitForTurns("B02"));
    EXPECT_EQ(fake->deviceLog("B02").tilts, (std::vector<double>{5}));
    // The refused second open did not reopen B02.
    EXPECT_EQ(fake->deviceLog("B02").opens, 1);
}

TEST_F(FakeKinectTest, FailingDeviceIsReportedByItsIndex) {
    fake->setOpenFails("A01", true);
    ofxKinect kinect;
    ASSERT_TRUE(kinect.init());
    const auto log = captureOutput([&] { EXPECT_FALSE(kinect.open()); });
    // The only device fails as index 0, and the object stays initialised but unconnected.
    EXPECT_EQ(log.err, "ofxKinect: Could not open device 0\n");
    EXPECT_FALSE(kinect.isConnected());
    EXPECT_TRUE(kinect.isInitialized());
}

TEST_F(FakeKinectTest, FailedInitLeavesTheCameraClosedForGood) {
    fake->setInitFails(true);
    ofxKinect kinect;
    auto log = captureOutput([&] { EXPECT_FALSE(kinect.init()); });
    EXPECT_EQ(log.err, "ofxKinect: freenect_init failed\n");
    EXPECT_FALSE(kinect.isInitialized());

    log = captureOutput([&] {
        EXPECT_FALSE(kinect.open());
        EXPECT_FALSE(kinect.setCameraTiltAngle(10));
        // With the fixture's clock moved ahead, update, drawDepth and draw must still do nothing
        // and write nothing.
        now = 60000;
        kinect.update();
        kinect.drawDepth(0, 0, 10, 10);
        kinect.draw(0, 0, 10, 10);
    });
    // Only open logs, on the normal output; the other calls are silent.
    EXPECT_EQ(log.out, "ofxKinect: Cannot open, init not called\n");
    EXPECT_EQ(log.err, "");
    EXPECT_FALSE(kinect.isFrameNew());
    EXPECT_EQ(kinect.getTargetCameraTiltAngle(), 0.0f);
    EXPECT_EQ(kinect.getDepthPixels(), nullptr);
}

TEST_F(FakeKinectTest, ContextIsSharedAndShutDownWithTheLastObject) {
    {
        ofxKinect a, b;
        ASSERT_TRUE(a.init());
        ASSERT_TRUE(b.init());
        EXPECT_EQ(fake->contextInits(), 1);
        EXPECT_TRUE(fake->contextActive());
        ASSERT_TRUE(a.open());
    }
    // Leaving the scope destroys both objects, which closes the open device and shuts the context.
    EXPECT_FALSE(fake->contextActive());
    EXPECT_FALSE(fake->deviceLog("A01").open);
    ofxKinect c;
    ASSERT_TRUE(c.init());
    // An object made afterwards starts a fresh context.
    EXPECT_EQ(fake->contextInits(), 2);
    ASSERT_TRUE(c.open()); // nothing is held over from the old context
}

} // namespace
