#pragma once

#include "ofTypes.h"

// How the game's colours come out on the screen, blended over its pictures:
// shared by the drawing tests and the screenshot check, so both read the
// screen the same way.
namespace gamescreen {

// The translucent silhouettes.
inline bool silhouetteBlue(const ofColor& c) {
    return c.b > 150 && c.r < 130 && c.b > c.g + 40 && c.b > c.r + 80;
}

// The texts of the message boxes and the y-axis labels.
inline bool textGreen(const ofColor& c) {
    return c.r < 90 && c.g > c.r + 40 && c.g > c.b + 40;
}

// The translucent coordinate pair, over the pale net or over black where no
// background picture is drawn.
inline bool pairOrange(const ofColor& c) {
    return c.r > 150 && c.r > c.g + 30 && c.g > 90 && c.b < 130;
}

inline bool brightWhite(const ofColor& c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}

// Inner parts of the three miss marks drawn at x 825, 875 and 925: the
// glyphs are about as wide as the marks are apart.
constexpr int kMarkLeft[3] = {833, 883, 933};
constexpr int kMarkWidth = 34;
constexpr int kMarkTop = 690;
constexpr int kMarkBottom = 755;
// A lit mark shows more bright white pixels than this; a dimmed one none.
constexpr int kLitMarkPixels = 100;

} // namespace gamescreen
