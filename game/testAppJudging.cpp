#include "testApp.h"

#include "GameGeometry.h"
#include "ofGraphics.h"
#include "ofPolyline.h"

#include <cstddef>
#include <vector>

// One pass over the blobs of the latest camera frame: each is drawn as a
// translucent silhouette (its mesh made once per camera frame and
// tolerance), tested against the target while a throw is judged, and gets
// the start or game-over message box while one of those is up.
// Every point test uses the blob's raw outline, never the simplified one that
// is drawn, so the drawing tolerance cannot change a verdict.
void testApp::drawBlobsAndJudgeThrow() {
    const std::vector<ofMesh>& silhouettes =
        silhouetteMeshes.meshesFor(blobFinder.blobs, outlineSimplify);
    for (std::size_t i = 0; i < blobFinder.blobs.size(); ++i) {
        const ofxCvBlob& blob = blobFinder.blobs[i];
        ofSetColor(56, 132, 244, 190);

        ofPushMatrix();
        ofScale(static_cast<float>(geometry::kCameraScale),
                static_cast<float>(geometry::kCameraScale), 1);
        silhouettes[i].draw();
        ofPopMatrix();

        if (judgeNow == 1) {
            // With two blobs the later, smaller one has the last word.
            const ofPolyline rawOutline(blob.pts);
            hitResult = rawOutline.inside(targetCameraX, targetCameraY) ? HIT_SAVED : HIT_MISSED;
        }
        if (gameOver != 0) {
            drawDotsBoxAndCheckStart(blob, true);
        }
        if (startScreen != 0) {
            drawDotsBoxAndCheckStart(blob, false);
        }
    }
}

// The message box with its two dots over one blob; the same blob covering
// both dots starts the game, or restarts it after a game over.
void testApp::drawDotsBoxAndCheckStart(const ofxCvBlob& blob, bool restart) {
    judgeNow = 0;
    hitResult = HIT_NONE;

    ofSetColor(255, 255, 255, 215);
    ofRect(geometry::kMessageBoxX, geometry::kMessageBoxY, geometry::kMessageBoxWidth,
           geometry::kMessageBoxHeight);
    ofCircle(dotScreenX1, dotScreenY, geometry::kDotRadius);
    ofCircle(dotScreenX2, dotScreenY, geometry::kDotRadius);

    ofSetColor(5, 77, 9, 255);
    if (restart) {
        titleFont.drawString("NICE TRY", 360, 375);
        messageFont.drawString("Place hands over", 335, 440);
        messageFont.drawString("the dots to restart", 325, 485);
    } else {
        titleFont.drawString("HAVE FUN", 350, 375);
        messageFont.drawString("Place hands over", 335, 440);
        messageFont.drawString("the dots to start", 340, 485);
    }

    const ofPolyline rawOutline(blob.pts);
    if (rawOutline.inside(dotCameraX1, targetCameraY) &&
        rawOutline.inside(dotCameraX2, targetCameraY)) {
        misses = 1;
        score = 0;
        if (restart) {
            gameOver = 0;
        } else {
            startScreen = 0;
            phase = PHASE_READY;
        }
    }
}

// Shows the verdict's banner; the first draw that shows a verdict counts it
// and plays its sound, the later ones of the same verdict only show it.
void testApp::drawResultAndCountIt() {
    ofSetColor(255, 255, 255, 255);
    switch (hitResult) {
    case HIT_NONE:
        scoreSeen = score;
        missesSeen = misses;
        break;
    case HIT_MISSED:
        missedImage.draw(geometry::kBannerX, geometry::kBannerY, geometry::kBannerWidth,
                         geometry::kBannerHeight);
        if (missesSeen == misses) {
            missSound.play();
            misses += 1;
        }
        break;
    case HIT_SAVED:
        savedImage.draw(geometry::kBannerX, geometry::kBannerY, geometry::kBannerWidth,
                        geometry::kBannerHeight);
        if (scoreSeen == score) {
            saveSound.play();
            score += 1;
        }
        break;
    default:
        break;
    }
}
