#pragma once

#include "ofFbo.h"
#include "ofImage.h"

// The bottom of the screen, which changes only with the quadrant setting and
// the window's size: the background stretched to the window and the grid
// picture in use. It is rendered once into an offscreen buffer and put on the
// screen in one copy per frame; a software rasteriser would otherwise shade
// both full-size pictures in every frame.
class StillLayer {
public:
    // Paints every pixel of the window, so the window need not be cleared
    // first: the buffer covers it, or, without one, the clear colour does.
    // Draws the background at (0, 0) stretched to width x height, then
    // `grid` (none when null) stretched to the grid picture's place, in opaque
    // white, as drawing them directly would. A picture that failed to load
    // is still asked to draw in every call, so its warning is logged once in
    // every frame as before.
    void draw(const ofImage& background, const ofImage* grid, int width, int height);

private:
    void render(const ofImage& background, const ofImage* grid, int width, int height) const;

    ofFbo buffer_;
    // What the buffer shows.
    const ofImage* grid_ = nullptr;
    bool rendered_ = false;
    // The last size the buffer could not be made at.
    int failedWidth_ = -1;
    int failedHeight_ = -1;
};
