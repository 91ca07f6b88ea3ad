/*
 * Blends all three coordinates by one curve value taken at the run's progress, and adds
 * one-coordinate jumps and a marker drawn at the current position.
 */
#include "AnimatedPoint.h"

#include "ofGraphics.h"

namespace {

float blend(float from, float to, float c) {
    // Worked in double: from 2 to 6 at c 0.25 gives 2 + 0.25 * 4 = 3.
    return static_cast<float>(from + static_cast<double>(c) * (static_cast<double>(to) - from));
}

} // namespace

// The three positions start at the origin, as every ofPoint does.
AnimatedPoint::AnimatedPoint() {
    initDefaults();
}

ofPoint AnimatedPoint::currentPosition() const {
    const float c = curveValue(runProgress);
    return ofPoint(blend(fromPosition.x, toPosition.x, c), blend(fromPosition.y, toPosition.y, c),
                   blend(fromPosition.z, toPosition.z, c));
}

void AnimatedPoint::setX(float x) {
    // Starting from the position now means a call mid-run stops the point where it is, with one
    // coordinate replaced.
    ofPoint p = currentPosition();
    p.x = x;
    jumpTo(p);
}

void AnimatedPoint::setY(float y) {
    ofPoint p = currentPosition();
    p.y = y;
    jumpTo(p);
}

void AnimatedPoint::setZ(float z) {
    ofPoint p = currentPosition();
    p.z = z;
    jumpTo(p);
}

void AnimatedPoint::drawMarker() const {
    // The push and pop keep the translation from reaching later drawing.
    ofPushMatrix();
    const ofPoint p = currentPosition();
    ofTranslate(p.x, p.y, p.z);
    ofRect(-5.0f, -5.0f, 10.0f, 10.0f);
    ofPopMatrix();
}
