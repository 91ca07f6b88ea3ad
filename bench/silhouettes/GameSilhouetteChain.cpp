/*
 * Runs the game's own silhouette code on one raw 11-bit depth frame and reports its blobs as plain
 * outlines for comparison. frames_ takes the raw frame and supplies the grey image.
 * findSilhouettes, with the shared chain settings, writes into the images and contour finder held
 * here.
 */
#include "GameSilhouetteChain.h"

#include "GameGeometry.h"
#include "Silhouettes.h"

GameSilhouetteChain::GameSilhouetteChain() {
    // Allocated once at camera size, so every run reuses them.
    depthImage_.allocate(geometry::kCameraWidth, geometry::kCameraHeight);
    nearMask_.allocate(geometry::kCameraWidth, geometry::kCameraHeight);
    farMask_.allocate(geometry::kCameraWidth, geometry::kCameraHeight);
}

void GameSilhouetteChain::run(const uint16_t* raw) {
    frames_.depthFrameReceived(raw, ofxKinectDepthFormat::Raw11Bit);
    frames_.takeNewest();

    SilhouetteSettings settings;
    settings.nearThreshold = kChainNearThreshold;
    settings.farThreshold = kChainFarThreshold;
    settings.minBlobArea = kChainMinBlobArea;
    settings.flipHorizontal = true;
    settings.flipVertical = false;
    findSilhouettes(frames_.depthGrey(), settings, {depthImage_, nearMask_, farMask_, blobFinder_});
}

std::vector<ChainOutline> GameSilhouetteChain::outlines() const {
    std::vector<ChainOutline> result;
    for (const ofxCvBlob& blob : blobFinder_.blobs) {
        ChainOutline outline;
        outline.area = blob.area;
        for (const ofPoint& p : blob.pts) {
            // Truncated to int, so ChainOutline's point comparison is exact.
            outline.points.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
        }
        result.push_back(std::move(outline));
    }
    return result;
}
