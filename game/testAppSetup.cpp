#include "testApp.h"

#include "GameGeometry.h"
#include "ofAppRunner.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofLog.h"

// Set-up makes one straight run: no step tests the outcome of another. A
// failure of the platform or a kit (no camera, a missing file) is logged
// there and leaves that object empty; the game goes on without it.
void testApp::onSetup() {
    ofSetLogLevel(OF_LOG_VERBOSE);
    ofSetVerticalSync(true);
    ofEnableAlphaBlending();
    ofEnableSmoothing();
    // The still layers paint every pixel of each frame; a clear below them
    // would only cost the software rasteriser a full-window fill.
    ofSetBackgroundAuto(false);

    depthCamera.setRegistration(true);
    depthCamera.init(false, true, true);
    depthCamera.open(-1);

    depthImage.allocate(geometry::kCameraWidth, geometry::kCameraHeight);
    nearMask.allocate(geometry::kCameraWidth, geometry::kCameraHeight);
    farMask.allocate(geometry::kCameraWidth, geometry::kCameraHeight);

    ofSetFrameRate(30);

    setUpControlPanel();
    controlPanel.loadFromFile("settings.xml");

    // Bound only after the load above, so loading the file does not move the
    // motor twice; the loaded angle is applied once, right below.
    ofAddListener(tiltAngle.getParameter().changedEvent,
                  Poco::Delegate<testApp, int, false>(this, &testApp::onTiltAngleChanged));
    depthCamera.setCameraTiltAngle(static_cast<float>(tiltAngle.getValue()));

    backgroundImage.loadImage("background.png");
    ballImage.loadImage("ball.png");
    savedImage.loadImage("saved.png");
    missedImage.loadImage("missed.png");
    grid1Image.loadImage("grid1.png");
    grid2Image.loadImage("grid2.png");
    grid4Image.loadImage("grid4.png");

    ballTimer.jumpTo(ofPoint(geometry::kMarkerRestX, geometry::kMarkerRestY, 0));
    ballTimer.setRunSeconds(1);
    ballTimer.setRepeatMode(REPEAT_NONE);
    ballTimer.setCurveKind(EASE_IN);

    messageFont.loadFont("ANDYB.ttf", 40, true, false, false, 0.3f, 0);
    axisFont.loadFont("ANDYB.ttf", 35, true, false, false, 0.3f, 0);
    smallAxisFont.loadFont("ANDYB.ttf", 30, true, false, false, 0.3f, 0);
    titleFont.loadFont("ANDYB.ttf", 55, true, false, false, 0.3f, 0);
    coordinateFont.loadFont("ANDYB.ttf", 250, true, false, false, 0.3f, 0);

    crowdSound.loadSound("crowd.mp3", false);
    crowdSound.setLoop(true);
    saveSound.loadSound("save.mp3", false);
    missSound.loadSound("miss.wav", false);

    misses = 1;
    startScreen = 1;
    roundCount = 0;
    // Nobody has played yet: no verdict stands, so no banner is shown before
    // the first throw.
    hitResult = HIT_NONE;
}

void testApp::setUpControlPanel() {
    controlPanel.setup("controls", "settings.xml", 10, 10);
    controlPanel.add(nearThreshold.setup("near thres", 230, 0, 255, 200, 16));
    controlPanel.add(farThreshold.setup("far thres", 70, 0, 255, 200, 16));
    controlPanel.add(tiltAngle.setup("kinect angle", 0, -30, 30, 200, 16));
    controlPanel.add(showCameraImages.setup("kinect images", false, 200, 16));
    controlPanel.add(flipHorizontal.setup("flip H", true, 200, 16));
    controlPanel.add(flipVertical.setup("flip V", false, 200, 16));
    controlPanel.add(minBlobArea.setup("blob size", 2000, 10, 200000, 200, 16));
    controlPanel.add(outlineSimplify.setup("outline simplify", 1.88f, 0.0f, 5.0f, 200, 16));
    controlPanel.add(difficultyLevel.setup("Difficulty Level", 5, 1, 10, 200, 16));
    controlPanel.add(proportionalDifficulty.setup("Proportional Difficulty", false, 200, 16));
    controlPanel.add(quadrantMode.setup("# of Quadrants:", 1, 1, 4, 200, 16));
}
