#pragma once

// What the window's redraw does before the draw hook, for a window of
// width x height: the viewport over the whole window, the clear to the
// background colour while automatic clearing is on, and the default screen
// set-up. Anything that stands in for the window's redraw uses it too.
void ofPrepareRedraw(int width, int height);
