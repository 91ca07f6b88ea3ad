#pragma once

#include "AnimatedPoint.h"
#include "SilhouetteMeshes.h"
#include "StillLayer.h"
#include "ofBaseApp.h"
#include "ofImage.h"
#include "ofSoundPlayer.h"
#include "ofTrueTypeFont.h"
#include "ofxCvContourFinder.h"
#include "ofxCvGrayscaleImage.h"
#include "ofxKinect.h"
#include "ofxPanel.h"
#include "ofxSlider.h"
#include "ofxToggle.h"

// The coordinate game: one application object that the platform drives
// through its hooks. Every piece of the game's state is a member, so the
// member names below are the game's whole vocabulary; they stay public, as
// plain data of the one object, so that tests can set up and read any state.
class testApp : public ofBaseApp {
public:
    // The step of the throw cycle, held in `phase`.
    enum ThrowPhase {
        PHASE_IDLE = 0,    // start screen up, no throw
        PHASE_READY = 1,   // next idle timer starts a throw; result pause runs here
        PHASE_FLYING = 2,  // countdown, then the marker's flight
        PHASE_ARRIVED = 3, // marker arrived; the draws judge the throw
        PHASE_PLACED = 4,  // ball picture on the target; a zero-length move runs
    };

    // The verdict on the current throw, held in `hitResult`.
    enum HitResult {
        HIT_MISSED = 0,
        HIT_SAVED = 1,
        HIT_NONE = 2,
    };

    void onSetup() override;
    void onUpdate() override;
    void onDraw() override;
    void onExit() override;
    void onWindowResized(int w, int h) override;
    void onKeyPressed(int key) override;
    void onMouseDragged(int x, int y, int button) override;
    void onMousePressed(int x, int y, int button) override;
    void onMouseReleasedAt(int x, int y, int button) override;

    // The settings panel and its eleven controls at their defaults, as
    // set-up builds them before it reads the settings file.
    void setUpControlPanel();

    // Bound to the "kinect angle" value: every set of the slider turns the
    // camera's tilt motor to the slider's value.
    void onTiltAngleChanged(int& angle);

    // Camera, image buffers and contour finder.
    ofxKinect depthCamera;
    ofxCvGrayscaleImage depthImage; // the depth frame, then the silhouette mask
    ofxCvGrayscaleImage nearMask;
    ofxCvGrayscaleImage farMask;
    ofxCvContourFinder blobFinder;
    // The blobs' drawn silhouettes, made again after each new camera frame
    // and each change of "outline simplify".
    SilhouetteMeshes silhouetteMeshes;

    // Settings panel and its controls.
    bool panelVisible = false;
    ofxPanel controlPanel;
    ofxToggle flipHorizontal;
    ofxToggle flipVertical;
    ofxToggle showCameraImages;
    ofxToggle proportionalDifficulty;
    ofxSlider<int> nearThreshold;
    ofxSlider<int> farThreshold;
    ofxSlider<int> tiltAngle;
    ofxSlider<int> minBlobArea;
    ofxSlider<int> difficultyLevel;
    ofxSlider<int> quadrantMode;
    ofxSlider<float> outlineSimplify;

    // Pictures.
    ofImage backgroundImage;
    ofImage ballImage;
    ofImage savedImage;
    ofImage missedImage;
    ofImage grid1Image;
    ofImage grid2Image;
    ofImage grid4Image;

    // Screen mode and ball timer.
    bool fullscreen = false;
    AnimatedPoint ballTimer;

    // Game state.
    int hitResult = 0;
    int score = 0;
    int phase = 0;
    int ballImageX = 0;
    int ballImageY = 0;
    int judgeNow = 0;
    int crowdStarted = 0;
    int scoreSeen = 0;
    int misses = 0; // 1 means no miss yet; above 3 the game is over
    int missesSeen = 0;
    int gameOver = 0;
    int startScreen = 0;
    int roundCount = 0;

    // Target and dots.
    float targetScreenX = 0;
    float targetScreenY = 0;
    float targetCameraX = 0;
    float targetCameraY = 0;
    float gridCol = 0;
    float gridRow = 0;
    float dotScreenX1 = 0;
    float dotScreenX2 = 0;
    float dotScreenY = 0;
    float dotCameraX1 = 0;
    float dotCameraX2 = 0;
    float throwSpeed = 0;

    // Shown coordinates.
    int shownX = 0;
    int shownY = 0;

    // Fonts.
    ofTrueTypeFont messageFont;
    ofTrueTypeFont axisFont;
    ofTrueTypeFont smallAxisFont;
    ofTrueTypeFont titleFont;
    ofTrueTypeFont coordinateFont;

    // Sounds.
    ofSoundPlayer crowdSound;
    ofSoundPlayer saveSound;
    ofSoundPlayer missSound;

private:
    // Halves of the update hook.
    void updateSilhouettes();
    void updateThrowCycle();
    void startThrow();
    void placeDots();

    // Parts of the draw hook, in the order the frame draws them. The rules
    // of the game are judged here, in the draw pass, where the frame's
    // silhouettes are at hand: the first three also decide saves and misses,
    // start and restart games, and count the score and the misses.
    void drawBlobsAndJudgeThrow();
    void drawDotsBoxAndCheckStart(const ofxCvBlob& blob, bool restart);
    void drawResultAndCountIt();
    void drawCoordinatePair();
    void drawScoreAndMisses();
    void drawAxisLabels();
    void drawCameraViews();

    // Background and grid picture, rendered once per quadrant setting and
    // window size.
    StillLayer stillLayer;
};
