/*
 * Tests what the game looks like after set-up and how its start screen behaves, through
 * GameFixture. The tests check the panel defaults, loading a settings file and applying its tilt,
 * when onSetup binds the tilt listener, and the rule that one body must cover both dots to start a
 * game. Each test builds a fresh game, feeds it frames through the fixture, and reads the game's
 * public fields.
 */
#include "GameFixture.h"

#include <Poco/Delegate.h>

namespace {

using StartScreenTest = GameFixture;

TEST_F(StartScreenTest, SetUpLeavesTheStartScreenWithDefaults) {
    setUpGame();
    // Misses count from 1, so the third miss brings the count to 4, as JudgingTest checks.
    EXPECT_EQ(app->misses, 1);
    EXPECT_EQ(app->startScreen, 1);
    EXPECT_EQ(app->roundCount, 0);
    EXPECT_EQ(app->phase, testApp::PHASE_IDLE);
    // No verdict before anyone has played, so no banner on the start screen.
    EXPECT_EQ(app->hitResult, testApp::HIT_NONE);
    EXPECT_FALSE(app->ballTimer.isBusy());
    // (512, 710) is the rest point of the ball timer, and the game returns to it after a game
    // over.
    EXPECT_EQ(app->ballTimer.currentPosition(), ofPoint(512, 710, 0));

    EXPECT_EQ(app->nearThreshold.getValue(), 230);
    EXPECT_EQ(app->farThreshold.getValue(), 70);
    EXPECT_EQ(app->tiltAngle.getValue(), 0);
    EXPECT_FALSE(app->showCameraImages.getValue());
    EXPECT_TRUE(app->flipHorizontal.getValue());
    EXPECT_FALSE(app->flipVertical.getValue());
    EXPECT_EQ(app->minBlobArea.getValue(), 2000);
    // An exact float comparison: the default must be the same float as the literal 1.88f.
    EXPECT_EQ(app->outlineSimplify.getValue(), 1.88f);
    EXPECT_EQ(app->difficultyLevel.getValue(), 5);
    EXPECT_FALSE(app->proportionalDifficulty.getValue());
    EXPECT_EQ(app->quadrantMode.getValue(), 1);

    EXPECT_TRUE(app->depthCamera.isConnected());
}

TEST_F(StartScreenTest, SetUpLoadsTheSettingsFileAndAppliesItsTilt) {
    // The file sets only three tags and is written before set-up, so setUpGame reads it in.
    writeSettings("<kinect_angle>10</kinect_angle>\r\n<Difficulty_Level>8</Difficulty_Level>\r\n"
                  "<Number_of_Quadrants>3</Number_of_Quadrants>\r\n");
    setUpGame();
    EXPECT_EQ(app->difficultyLevel.getValue(), 8);
    EXPECT_EQ(app->quadrantMode.getValue(), 3);
    // The file's tilt of 10 has reached the camera's target angle, not just the slider.
    EXPECT_EQ(app->depthCamera.getTargetCameraTiltAngle(), 10.0f);
}

// Watches the "kinect angle" value while the set-up loads the settings file:
// the game's own listener must not be bound yet at that moment.
struct LoadProbe {
    // Set before onSetup so that the probe can watch the event from the first set.
    ofEvent<int>* event = nullptr;
    int calls = 0;
    bool othersListening = false;
    // On its first call the probe removes itself, so later sets are not counted. It then records
    // whether any other listener is still bound. An empty event means the game's own tilt listener
    // was not yet attached while the file was loading.
    void onChanged(int&) {
        ++calls;
        *event -= Poco::delegate(this, &LoadProbe::onChanged);
        othersListening = !event->empty();
    }
};

TEST_F(StartScreenTest, TiltListenerIsBoundAfterTheLoadAndRunsOnEverySet) {
    // A bare game without setUpGame, so the probe can be attached before onSetup runs.
    app.reset(new testApp());
    LoadProbe probe;
    probe.event = &app->tiltAngle.getParameter().changedEvent;
    ofAddListener(*probe.event, &probe, &LoadProbe::onChanged);
    app->onSetup();
    ASSERT_EQ(probe.calls, 1) << "the settings load sets every control once";
    EXPECT_FALSE(probe.othersListening);

    app->tiltAngle.setValue(12);
    EXPECT_EQ(app->depthCamera.getTargetCameraTiltAngle(), 12.0f);
    // Also a set to the value already held turns the motor.
    app->depthCamera.setCameraTiltAngle(3);
    app->tiltAngle.setValue(12);
    EXPECT_EQ(app->depthCamera.getTargetCameraTiltAngle(), 12.0f);
    // Out of the slider's range (only a file can give it): the kit clamps.
    app->tiltAngle.setValue(45);
    EXPECT_EQ(app->depthCamera.getTargetCameraTiltAngle(), 30.0f);
}

TEST_F(StartScreenTest, NobodyInViewLeavesTheStartScreenUp) {
    setUpGame();
    for (int i = 0; i < 5; ++i) {
        turn(Frame());
    }
    EXPECT_TRUE(app->blobFinder.blobs.empty());
    EXPECT_EQ(app->startScreen, 1);
    EXPECT_EQ(app->phase, testApp::PHASE_IDLE);
    // The dots, on the screen and in the camera; their camera y is held in
    // the target's.
    EXPECT_EQ(app->dotScreenX1, 367.0f);
    EXPECT_EQ(app->dotScreenX2, 661.0f);
    EXPECT_EQ(app->dotScreenY, 248.0f);
    EXPECT_EQ(app->dotCameraX1, 229.375f);
    EXPECT_EQ(app->dotCameraX2, 413.125f);
    EXPECT_EQ(app->targetCameraY, 155.0f);
    EXPECT_EQ(app->ballImageX, 475);
    EXPECT_EQ(app->ballImageY, 673);
}

TEST_F(StartScreenTest, OneBodyOverBothDotsStartsTheGame) {
    setUpGame();
    turn(bystander());
    EXPECT_EQ(app->startScreen, 1);
    EXPECT_EQ(app->hitResult, testApp::HIT_NONE);

    turn(dotsCovered());
    EXPECT_EQ(app->startScreen, 0);
    EXPECT_EQ(app->phase, testApp::PHASE_READY);
    EXPECT_EQ(app->misses, 1);
    EXPECT_EQ(app->score, 0);

    // The next frame makes the first throw at once.
    turn(bystander());
    EXPECT_EQ(app->phase, testApp::PHASE_FLYING);
}

TEST_F(StartScreenTest, TwoBodiesEachOverOneDotStartNothing) {
    setUpGame();
    Frame frame;
    // In camera pixels, 205..255 covers dot x 229.375 and 390..440 covers 413.125, while 130..200
    // covers y 155. Each body covers one dot, giving two blobs.
    frame.body(205, 130, 255, 200).body(390, 130, 440, 200);
    // A second identical frame shows that repeating the frame does not start a game either.
    turn(frame);
    turn(frame);
    ASSERT_EQ(app->blobFinder.blobs.size(), 2u);
    EXPECT_EQ(app->startScreen, 1);
    EXPECT_EQ(app->phase, testApp::PHASE_IDLE);
}

TEST_F(StartScreenTest, StartScreenHoldsTheGameWhateverThePhase) {
    setUpGame();
    // The phase is forced while the start screen is up. A turn puts it back to idle and never
    // starts the ball timer.
    app->phase = testApp::PHASE_READY;
    turn(bystander(), false);
    EXPECT_EQ(app->phase, testApp::PHASE_IDLE);
    EXPECT_FALSE(app->ballTimer.isBusy());
}

TEST_F(StartScreenTest, UpdateWithoutNewFrameChangesNothing) {
    setUpGame();
    startGame();
    turn(bystander());
    ASSERT_EQ(app->phase, testApp::PHASE_FLYING);
    // Without a new camera frame the timer takes no step, so even 200 updates leave the marker
    // waiting at rest.
    for (int i = 0; i < 200; ++i) {
        app->onUpdate();
    }
    EXPECT_EQ(app->phase, testApp::PHASE_FLYING);
    EXPECT_TRUE(app->ballTimer.isWaiting());
    EXPECT_EQ(app->ballTimer.currentPosition(), ofPoint(512, 710, 0));
    EXPECT_EQ(app->blobFinder.blobs.size(), 1u);
}

} // namespace
