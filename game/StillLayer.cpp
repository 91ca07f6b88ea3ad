#include "StillLayer.h"

#include "GameGeometry.h"
#include "ofGraphics.h"

namespace {

void drawGrid(const ofImage& grid) {
    grid.draw(geometry::kGridPictureX, geometry::kGridPictureY, geometry::kGridPictureWidth,
              geometry::kGridPictureHeight);
}

} // namespace

void StillLayer::draw(const ofImage& background, const ofImage* grid, int width, int height) {
    const bool sizeChanged = buffer_.getWidth() != width || buffer_.getHeight() != height;
    if (sizeChanged || !buffer_.isAllocated()) {
        rendered_ = false;
        // A size the buffer could not be made at is not tried again in every
        // frame: each try makes and drops a window-sized texture.
        const bool failedBefore = width == failedWidth_ && height == failedHeight_;
        if (failedBefore || !buffer_.allocate(width, height)) {
            failedWidth_ = width;
            failedHeight_ = height;
            // No offscreen buffer (no window size yet, or no framebuffer
            // objects): straight to the screen, over the clear the window
            // leaves to this layer.
            ofClear(ofGetBackground());
            ofSetColor(255, 255, 255);
            background.draw(0, 0, static_cast<float>(width), static_cast<float>(height));
            if (grid != nullptr) {
                drawGrid(*grid);
            }
            return;
        }
    }
    if (!rendered_ || grid != grid_) {
        buffer_.begin();
        render(background, grid, width, height);
        buffer_.end();
        grid_ = grid;
        rendered_ = true;
    }
    buffer_.draw(0, 0);

    // The buffer holds only pictures that loaded; the others keep logging.
    ofSetColor(255, 255, 255);
    if (!background.isAllocated()) {
        background.draw(0, 0, static_cast<float>(width), static_cast<float>(height));
    }
    if (grid != nullptr && !grid->isAllocated()) {
        drawGrid(*grid);
    }
}

void StillLayer::render(const ofImage& background, const ofImage* grid, int width,
                        int height) const {
    // Where the background does not cover, the window's own clear colour
    // shows, as it would below directly drawn pictures.
    ofClear(ofGetBackground());
    const ofColor colour = ofGetColor();
    ofSetColor(255, 255, 255);
    if (background.isAllocated()) {
        background.draw(0, 0, static_cast<float>(width), static_cast<float>(height));
    }
    if (grid != nullptr && grid->isAllocated()) {
        drawGrid(*grid);
    }
    ofSetColor(colour);
}
