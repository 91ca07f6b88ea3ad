#include "testApp.h"

#include "GameGeometry.h"
#include "RandomGridPoint.h"
#include "Silhouettes.h"

#include <cstdint>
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
    SilhouetteSettings settings;
    settings.nearThreshold = nearThreshold;
    settings.farThreshold = farThreshold;
    settings.minBlobArea = minBlobArea;
    settings.flipHorizontal = flipHorizontal;
    settings.flipVertical = flipVertical;
    findSilhouettes(depthCamera.getDepthPixels(), settings,
                    {depthImage, nearMask, farMask, blobFinder});
}

// The dots of the start and game-over screens; their camera y is held in
// the target's camera y while one of those screens is due.
void testApp::placeDots() {
    dotScreenX1 = geometry::kDotScreenX1;
    dotScreenX2 = geometry::kDotScreenX2;
    dotScreenY = geometry::kDotScreenY;
    dotCameraX1 = geometry::kDotCameraX1;
    dotCameraX2 = geometry::kDotCameraX2;
    targetCameraY = geometry::kDotCameraY;
}

// One timer step per new frame, then at most one step of the throw cycle.
void testApp::updateThrowCycle() {
    ballTimer.advance(1 / 30.0f);

    if (startScreen == 1) {
        phase = PHASE_IDLE;
        ballImageX = geometry::kBallRestX;
        ballImageY = geometry::kBallRestY;
        placeDots();
    }

    const ofPoint restPoint(geometry::kMarkerRestX, geometry::kMarkerRestY, 0);
    const bool idle = !ballTimer.isBusy();
    if (idle && phase == PHASE_READY && misses <= geometry::kMissLimit) {
        startThrow();
        phase = PHASE_FLYING;
    } else if (idle && phase == PHASE_FLYING && misses <= geometry::kMissLimit) {
        judgeNow = 1;
        roundCount += 1;
        gameOver = 0;
        phase = PHASE_ARRIVED;
    } else if (idle && phase == PHASE_ARRIVED && misses <= geometry::kMissLimit) {
        ballImageX = static_cast<int>(targetScreenX - geometry::kBallOffset);
        ballImageY = static_cast<int>(targetScreenY - geometry::kBallOffset);
        // A zero-length move at an infinite rate keeps the timer busy for
        // exactly one more new frame.
        ballTimer.setRunSeconds(0);
        ballTimer.moveToAfterDelay(ofPoint(targetScreenX, targetScreenY, 0), 0);
        judgeNow = 0;
        phase = PHASE_PLACED;
    } else if (idle && phase == PHASE_PLACED && misses <= geometry::kMissLimit) {
        // The result pause: the marker waits on the target, then jumps home.
        ballTimer.setRunSeconds(0);
        ballTimer.moveToAfterDelay(restPoint, 2.0f);
        gameOver = 0;
        phase = PHASE_READY;
    } else if (misses > geometry::kMissLimit) {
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
    ballImageX = geometry::kBallRestX;
    ballImageY = geometry::kBallRestY;
    ballTimer.setRunSeconds(0.5f);

    const GridPoint target = randomGridPoint();
    gridCol = static_cast<float>(target.column);
    gridRow = static_cast<float>(target.row);
    switch (quadrantMode.getValue()) {
    case 1:
        shownX = static_cast<int>(gridCol);
        shownY = static_cast<int>(geometry::kBottomRow - gridRow);
        break;
    case 2:
        shownX = static_cast<int>(gridCol - geometry::kMiddleColumn);
        shownY = static_cast<int>(geometry::kBottomRow - gridRow);
        break;
    case 3:
    case 4:
        shownX = static_cast<int>(gridCol - geometry::kMiddleColumn);
        shownY = static_cast<int>(geometry::kMiddleRow - gridRow);
        break;
    default:
        // Only a settings file can give another value; the pair stays.
        break;
    }
    targetScreenX = geometry::gridScreenX(gridCol);
    targetScreenY = geometry::gridScreenY(gridRow);
    targetCameraX = geometry::screenToCamera(targetScreenX);
    targetCameraY = geometry::screenToCamera(targetScreenY);

    // A settings file can hold any integer level, so neither sum may be
    // taken in 32-bit integers: the product of a large level and a long run
    // of throws, or 11 minus the smallest level, would overflow.
    const int level = difficultyLevel.getValue();
    float delay;
    if (proportionalDifficulty) {
        // Each throw that arrived shortens the countdown by a hundredth of
        // the level.
        const double wideLevel = level;
        throwSpeed = static_cast<float>(wideLevel + wideLevel * roundCount * 0.01);
        std::cout << static_cast<double>(throwSpeed) << std::endl;
        delay = 11 - throwSpeed;
    } else {
        delay = static_cast<float>(11 - static_cast<int64_t>(level));
    }
    ballTimer.moveToAfterDelay(ofPoint(targetScreenX, targetScreenY, 0), delay);
    gameOver = 0;
}
