/*
 * Default behaviour shared by controls: the settings name is derived from the label, the position
 * is the rectangle's corner, and presses and drags do nothing.
 */
#include "ofxBaseGui.h"

#include "ofxSettingsText.h"

std::string ofxBaseGui::getElementName() const {
    return ofxSettingsElementName(name);
}

void ofxBaseGui::setPosition(float x, float y) {
    shape.x = x;
    shape.y = y;
}

ofPoint ofxBaseGui::getPosition() const {
    return ofPoint(shape.x, shape.y);
}

void ofxBaseGui::pressAt(float, float) {}

void ofxBaseGui::dragTo(float, float) {}
