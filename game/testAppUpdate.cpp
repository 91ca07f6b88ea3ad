#include "testApp.h"

#include <opencv2/core.hpp>

#include <cstdlib>
#include <iostream>

// The whole game runs on camera time: an update without a new depth frame
// changes nothing, so the countdown, the flight and the pause stand still
// while no frames come.
void testApp::onUpdate() {
    depthCamera.update();
    if (!depthCamera.isFrameNew()) {
        return;
    }
    updateSilhouettes();
    silhouetteMeshes.invalidate();
    updateThrowCycle();
}

// Turns the new depth frame into a mask of the bodies inside the depth band
// and finds the outlines of the two largest.
void testApp::updateSilhouettes() {
    depthImage.setFromPixels(depthCamera.getDepthPixels(), 640, 480);
    depthImage.mirror(flipVertical, flipHorizontal);

    nearMask = depthImage;
    farMask = depthImage;
    nearMask.threshold(nearThreshold, true);
    farMask.threshold(farThreshold, false);

    // Written through OpenCV directly, so the image must be told it changed.
    cv::bitwise_and(nearMask.getCvImage(), farMask.getCvImage(), depthImage.getCvImage());
    depthImage.flagImageChanged();

    // At most half the frame: a larger area is not a player.
    blobFinder.findContours(depthImage, minBlobArea, 153600, 2, false, true);
}

// The dots of the start and game-over screens; their camera y is held in
// the target's camera y while one of those screens is due.
void testApp::placeDots() {
    dotScreenX1 = 367;
    dotScreenX2 = 661;
    dotScreenY = 248;
    dotCameraX1 = 229.375f;
    dotCameraX2 = 413.125f;
    targetCameraY = 155;
}

// One timer step per new frame, then at most one step of the throw cycle.
void testApp::updateThrowCycle() {
    ballTimer.advance(1 / 30.0f);

    if (startScreen == 1) {
        phase = PHASE_IDLE;
        ballImageX = 475;
        ballImageY = 673;
        placeDots();
    }

    const ofPoint restPoint(512, 710, 0);
    const bool idle = !ballTimer.isBusy();
    if (idle && phase == PHASE_READY && misses <= 3) {
        startThrow();
        phase = PHASE_FLYING;
    } else if (idle && phase == PHASE_FLYING && misses <= 3) {
        judgeNow = 1;
        roundCount += 1;
        gameOver = 0;
        phase = PHASE_ARRIVED;
    } else if (idle && phase == PHASE_ARRIVED && misses <= 3) {
        ballImageX = static_cast<int>(targetScreenX - 37);
        ballImageY = static_cast<int>(targetScreenY - 37);
        // A zero-length move at an infinite rate keeps the timer busy for
        // exactly one more new frame.
        ballTimer.setRunSeconds(0);
        ballTimer.moveToAfterDelay(ofPoint(targetScreenX, targetScreenY, 0), 0);
        judgeNow = 0;
        phase = PHASE_PLACED;
    } else if (idle && phase == PHASE_PLACED && misses <= 3) {
        // The result pause: the marker waits on the target, then jumps home.
        ballTimer.setRunSeconds(0);
        ballTimer.moveToAfterDelay(restPoint, 2.0f);
        gameOver = 0;
        phase = PHASE_READY;
    } else if (misses > 3) {
        gameOver = 1;
        placeDots();
        ballTimer.setRunSeconds(0);
        ballTimer.moveToAfterDelay(restPoint, 0);
        roundCount = 1;
        phase = PHASE_READY;
    }
}

// A new throw: a random grid point, announced in the numbers of the chosen
// quadrant setting, and a countdown that the difficulty sets.
void testApp::startThrow() {
    judgeNow = 0;
    hitResult = HIT_NONE;
    ballImageX = 475;
    ballImageY = 673;
    ballTimer.setRunSeconds(0.5f);

    gridCol = static_cast<float>(rand() % 17);
    gridRow = static_cast<float>(rand() % 9);
    switch (quadrantMode.getValue()) {
    case 1:
        shownX = static_cast<int>(gridCol);
        shownY = static_cast<int>(8 - gridRow);
        break;
    case 2:
        shownX = static_cast<int>(gridCol - 8);
        shownY = static_cast<int>(8 - gridRow);
        break;
    case 3:
    case 4:
        shownX = static_cast<int>(gridCol - 8);
        shownY = static_cast<int>(4 - gridRow);
        break;
    default:
        // Only a settings file can give another value; the pair stays.
        break;
    }
    targetScreenX = gridCol * 49 + 122;
    targetScreenY = gridRow * 49 + 150;
    targetCameraX = static_cast<float>(targetScreenX / 1.6);
    targetCameraY = static_cast<float>(targetScreenY / 1.6);

    const int level = difficultyLevel.getValue();
    float delay;
    if (proportionalDifficulty) {
        // Each throw that arrived shortens the countdown by a hundredth of
        // the level.
        throwSpeed = static_cast<float>(level + level * roundCount * 0.01);
        std::cout << static_cast<double>(throwSpeed) << std::endl;
        delay = 11 - throwSpeed;
    } else {
        delay = static_cast<float>(11 - level);
    }
    ballTimer.moveToAfterDelay(ofPoint(targetScreenX, targetScreenY, 0), delay);
    gameOver = 0;
}
