/*
 * Draws the whole screen, back to front, in every frame. The crowd loop starts first, then the
 * still layer with the grid for the quadrant setting, the ball picture and the timer marker. After
 * those come the judging passes, the coordinate pair, the score and miss marks, the axis labels
 * and, when switched on, the camera views and the panel. The quadrant setting decides both which
 * grid is drawn and how the axes are numbered.
 */
#include "testApp.h"

#include "GameGeometry.h"
#include "ofAppRunner.h"
#include "ofGraphics.h"

#include <cstdio>
#include <string>

namespace {

// Output longer than the 32-byte buffer is cut short; the format must take exactly one int.
std::string formatInt(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

// The whole screen, back to front, in every frame; the still bottom layers
// come ready-made from their buffer.
void testApp::onDraw() {
    // The flag starts the looping crowd sound on the first frame only, so later frames do not
    // restart it.
    if (crowdStarted == 0) {
        crowdSound.play();
        crowdStarted = 1;
    }

    ofSetColor(255, 255, 255);
    const ofImage* grid = nullptr;
    // Modes 3 and 4 share the four-quadrant grid; any other value leaves grid null, so no grid
    // picture is drawn.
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
    ballImage.draw(static_cast<float>(ballImageX), static_cast<float>(ballImageY),
                   geometry::kBallSize, geometry::kBallSize);
    ballTimer.drawMarker();

    // Judging must come before drawResultAndCountIt, so a verdict set in this frame is counted and
    // shown in the same frame.
    drawBlobsAndJudgeThrow();
    drawResultAndCountIt();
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
    // When both numbers are negative the text starts at 125, when one is negative at 150, and
    // otherwise at 200.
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

    const float markX[geometry::kMissLimit] = {825, 875, 925};
    // Marks before index lit are bright and the rest are dim. With misses 3, lit is 2, so marks 0
    // and 1 are bright and mark 2 is dim. With misses 1, lit is 0 and all three marks are dim.
    int lit = misses - 1;
    if (lit < 0) {
        lit = 0;
    } else if (lit > geometry::kMissLimit) {
        lit = geometry::kMissLimit;
    }
    for (int i = 0; i < geometry::kMissLimit; ++i) {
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
        // Mode 1 labels every column from 0, left to right.
        for (int k = 0; k < geometry::kGridColumns; ++k) {
            // "1" is narrow, so it sits a little right of its column.
            const float x = geometry::gridScreenX(k) - (k == 1 ? 8 : 12);
            axisFont.drawString(formatInt("%d", k), x, 610);
        }
    } else {
        // Minus signs widen the labels: each negative label's left edge, from its
        // column.
        const float negativeShift[geometry::kMiddleColumn] = {-32, -26, -28, -26,
                                                              -24, -22, -20, -18};
        // The columns left of the middle get negative labels, so column 0 shows minus
        // kMiddleColumn; the middle column shows 0.
        for (int k = 0; k < geometry::kMiddleColumn; ++k) {
            smallAxisFont.drawString(formatInt("%d", k - geometry::kMiddleColumn),
                                     geometry::gridScreenX(k) + negativeShift[k], 610);
        }
        for (int k = 0; k <= geometry::kMiddleColumn; ++k) {
            axisFont.drawString(formatInt("%d", k),
                                geometry::gridScreenX(k + geometry::kMiddleColumn) - 12, 610);
        }
    }

    ofSetColor(5, 77, 9, 255);
    // Modes 1 and 2 count rows up from 0 at the bottom row. Modes 3 and 4 give negative labels
    // below the middle row and put 0 on the middle row.
    if (mode <= 2) {
        for (int k = 0; k <= geometry::kBottomRow; ++k) {
            axisFont.drawString(formatInt("%d", k), 70,
                                geometry::gridScreenY(geometry::kBottomRow - k) + 9);
        }
    } else {
        for (int k = 0; k < geometry::kMiddleRow; ++k) {
            smallAxisFont.drawString(formatInt("%d", k - geometry::kMiddleRow), 58,
                                     geometry::gridScreenY(geometry::kBottomRow - k) + 9);
        }
        for (int k = 0; k <= geometry::kMiddleRow; ++k) {
            axisFont.drawString(formatInt("%d", k), 70,
                                geometry::gridScreenY(geometry::kMiddleRow - k) + 9);
        }
    }
}

void testApp::drawCameraViews() {
    ofSetColor(255);
    // Shows the depth and colour frames along the top, and the silhouette mask with the blob
    // outlines below them.
    depthCamera.drawDepth(10, 10, 400, 300);
    depthCamera.draw(420, 10, 400, 300);
    depthImage.draw(10, 320, 400, 300);
    blobFinder.draw(10, 320, 400, 300);
}
