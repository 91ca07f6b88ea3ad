#include "Silhouettes.h"

#include "GameGeometry.h"

#include <opencv2/core.hpp>

void findSilhouettes(const unsigned char* depthPixels, const SilhouetteSettings& settings,
                     const SilhouetteImages& images) {
    ofxCvGrayscaleImage& depthImage = images.depthImage;
    depthImage.setFromPixels(depthPixels, geometry::kCameraWidth, geometry::kCameraHeight);
    depthImage.mirror(settings.flipVertical, settings.flipHorizontal);

    images.nearMask = depthImage;
    images.farMask = depthImage;
    images.nearMask.threshold(settings.nearThreshold, true);
    images.farMask.threshold(settings.farThreshold, false);

    // Written through OpenCV directly, so the image must be told it changed.
    cv::bitwise_and(images.nearMask.getCvImage(), images.farMask.getCvImage(),
                    depthImage.getCvImage());
    depthImage.flagImageChanged();

    // At most half the frame: a larger area is not a player.
    images.blobFinder.findContours(depthImage, settings.minBlobArea, geometry::kMaxBlobArea,
                                   geometry::kMaxBlobs, false, true);
}
