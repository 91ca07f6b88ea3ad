#pragma once

// Sets the swap interval of the current OpenGL context (1: buffer swaps wait
// for the display's refresh, 0: they don't) through whichever GLX swap
// control extension the display offers. Returns false when there is no
// current context or the display offers none.
bool ofSetSwapInterval(int interval);
