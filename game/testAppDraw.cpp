#include "testApp.h"

#include "ofAppRunner.h"
#include "ofGraphics.h"

#include <cstdio>
#include <string>

namespace {

std::string formatInt(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

// The whole screen, back to front, in every frame; the still bottom layers
// come ready-made from their buffer.
void testApp::onDraw() {
    if (crowdStarted == 0) {
        crowdSound.play();
        crowdStarted = 1;
    }

    ofSetColor(255, 255, 255);
    const ofImage* grid = nullptr;
    switch (quadrantMode.getValue()) {
    case 1:
        grid = &grid1Image;
        break;
    case 2:
        grid = &grid2Image;
        break;
    case 3:
    case 4:
        grid = &grid4Image;
        break;
    default:
        break;
    }
    stillLayer.draw(backgroundImage, grid, ofGetWidth(), ofGetHeight());
    ofSetColor(255, 255, 255);
    ballImage.draw(static_cast<float>(ballImageX), static_cast<float>(ballImageY), 75, 75);
    ballTimer.drawMarker();

    drawBlobs();
    drawResult();
    drawCoordinatePair();
    drawScoreAndMisses();
    drawAxisLabels();
    if (showCameraImages) {
        drawCameraViews();
    }
    if (panelVisible) {
        ofSetColor(255);
        controlPanel.draw();
    }
}

void testApp::drawCoordinatePair() {
    if (gameOver != 0 || startScreen != 0) {
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%d)", shownX, shownY);
    // Minus signs widen the text, so it starts further left.
    float x = 200;
    if (shownX < 0 && shownY < 0) {
        x = 125;
    } else if (shownX < 0 || shownY < 0) {
        x = 150;
    }
    ofSetColor(255, 166, 38, 190);
    coordinateFont.drawString(text, x, 450);
}

void testApp::drawScoreAndMisses() {
    ofSetColor(255, 255, 255, 255);
    messageFont.drawString(formatInt("Score: %d", score), 60, 745);

    const float markX[3] = {825, 875, 925};
    int lit = misses - 1;
    if (lit < 0) {
        lit = 0;
    } else if (lit > 3) {
        lit = 3;
    }
    for (int i = 0; i < 3; ++i) {
        if (i == 0 && lit > 0) {
            ofSetColor(255, 255, 255, 255);
        }
        if (i == lit) {
            ofSetColor(255, 255, 255, 64);
        }
        titleFont.drawString("X", markX[i], 750);
    }
}

// The numbers along the axes match the pairs that the throw cycle announces
// for the same quadrant setting.
void testApp::drawAxisLabels() {
    const int mode = quadrantMode.getValue();
    if (mode < 1 || mode > 4) {
        return;
    }

    ofSetColor(255, 255, 255, 255);
    if (mode == 1) {
        for (int k = 0; k <= 16; ++k) {
            // "1" is narrow, so it sits a little right of its column.
            const float x = (k == 1) ? 163 : static_cast<float>(110 + 49 * k);
            axisFont.drawString(formatInt("%d", k), x, 610);
        }
    } else {
        const float negativeX[8] = {90, 145, 192, 243, 294, 345, 396, 447};
        for (int k = 0; k < 8; ++k) {
            smallAxisFont.drawString(formatInt("%d", k - 8), negativeX[k], 610);
        }
        for (int k = 0; k <= 8; ++k) {
            axisFont.drawString(formatInt("%d", k), static_cast<float>(502 + 49 * k), 610);
        }
    }

    ofSetColor(5, 77, 9, 255);
    if (mode <= 2) {
        for (int k = 0; k <= 8; ++k) {
            axisFont.drawString(formatInt("%d", k), 70, static_cast<float>(551 - 49 * k));
        }
    } else {
        for (int k = 0; k < 4; ++k) {
            smallAxisFont.drawString(formatInt("%d", k - 4), 58, static_cast<float>(551 - 49 * k));
        }
        for (int k = 0; k <= 4; ++k) {
            axisFont.drawString(formatInt("%d", k), 70, static_cast<float>(355 - 49 * k));
        }
    }
}

void testApp::drawCameraViews() {
    ofSetColor(255);
    depthCamera.drawDepth(10, 10, 400, 300);
    depthCamera.draw(420, 10, 400, 300);
    depthImage.draw(10, 320, 400, 300);
    blobFinder.draw(10, 320, 400, 300);
}
