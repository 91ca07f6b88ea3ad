#include "AnimatedColor.h"

#include "ofGraphics.h"

#include <cmath>
#include <cstdint>

namespace {

// The low 8 bits of the whole part of `value` (truncated toward zero), as a
// two's complement integer would hold them: 256 gives 0 and -1 gives 255.
// Computed by remainder so that any finite float wraps the same way;
// infinities and NaN, which have no whole part, give 0.
uint8_t wrapToByte(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    double low = std::fmod(std::trunc(value), 256.0);
    if (low < 0) {
        low += 256.0;
    }
    return static_cast<uint8_t>(low);
}

uint8_t blendChannel(uint8_t from, uint8_t to, float c) {
    const int d = static_cast<int>(to) - static_cast<int>(from);
    const float p = static_cast<float>(static_cast<double>(c) * d);
    return wrapToByte(from + static_cast<double>(p));
}

ofColor withAlpha(ofColor colour, uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

} // namespace

AnimatedColor::AnimatedColor() {
    initDefaults();
    fromColor = ofColor(0, 0, 0, 255);
    toColor = ofColor(255, 255, 255, 255);
}

ofColor AnimatedColor::currentColor() const {
    const float c = curveValue(runProgress);
    return ofColor(blendChannel(fromColor.r, toColor.r, c), blendChannel(fromColor.g, toColor.g, c),
                   blendChannel(fromColor.b, toColor.b, c),
                   blendChannel(fromColor.a, toColor.a, c));
}

void AnimatedColor::fadeAlphaTo(float alpha) {
    fromColor = currentColor();
    toColor = withAlpha(fromColor, wrapToByte(alpha));
    beginRun();
}

void AnimatedColor::fadeToClear() {
    fadeAlphaTo(0);
}

void AnimatedColor::fadeToOpaque() {
    fadeAlphaTo(255);
}

void AnimatedColor::setAlpha(float alpha) {
    jumpTo(withAlpha(currentColor(), wrapToByte(alpha)));
}

void AnimatedColor::beginBlink(float seconds) {
    setRepeatMode(REPEAT_PINGPONG);
    setCurveKind(EASE_IN_EASE_OUT);
    setAlpha(0);
    setRunSeconds(seconds);
    fadeToOpaque();
}

void AnimatedColor::applyColor() const {
    ofSetColor(currentColor());
}
