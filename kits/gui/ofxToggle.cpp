/*
 * Implements the toggle: a check box sized to the row height less two margins, with the label to
 * its right. Setup stores the default without calling any listener. A press inside the box flips
 * the value through the parameter, so listeners are told. In settings the value is stored as 1 or
 * 0.
 */
#include "ofxToggle.h"

#include "ofxGuiDrawing.h"
#include "ofxXmlSettings.h"

namespace {
// Tight, so that a long label such as "Proportional Difficulty" still fits in
// a row 200 pixels wide.
constexpr float kBoxMargin = 2;
constexpr float kBoxLeft = 1;
constexpr float kTextGap = 2;
} // namespace

ofxToggle* ofxToggle::setup(const std::string& label, bool defaultValue, float width,
                            float height) {
    name = label;
    shape.width = width;
    shape.height = height;
    value.setWithoutEvent(defaultValue);
    return this;
}

ofRectangle ofxToggle::getCheckBox() const {
    // For the default 16-pixel row the side is 16 - 2 * 2 = 12, and the box sits one pixel in from
    // the row's left edge.
    const float side = shape.height - 2 * kBoxMargin;
    return ofRectangle(shape.x + kBoxLeft, shape.y + kBoxMargin, side, side);
}

void ofxToggle::draw() {
    ofxgui::DrawingStateGuard guard;
    ofSetColor(ofxgui::kControlBackground);
    ofRect(shape.x, shape.y, shape.width, shape.height);

    const ofRectangle box = getCheckBox();
    ofSetColor(ofxgui::kBoxFrame);
    ofRect(box.x, box.y, box.width, box.height);
    // The face is inset one pixel so the frame colour remains as a border; when the toggle is off,
    // the face matches the row background.
    ofSetColor(value.get() ? ofxgui::kBarFill : ofxgui::kControlBackground);
    ofRect(box.x + 1, box.y + 1, box.width - 2, box.height - 2);
    if (value.get()) {
        ofSetColor(ofxgui::kText);
        ofxgui::drawCross(box.x + 2, box.y + 2, box.width - 4, box.height - 4);
    }

    ofSetColor(ofxgui::kText);
    ofxgui::drawText(name, box.x + box.width + kTextGap,
                     shape.y + ofxgui::baselineIn(shape.height));
}

void ofxToggle::pressAt(float x, float y) {
    // Only the check box is the toggle's button; its label is not.
    if (getCheckBox().inside(x, y)) {
        setValue(!value.get());
    }
}

void ofxToggle::saveTo(ofxXmlSettings& settings) const {
    settings.setValue(getElementName(), value.get() ? 1 : 0);
}

void ofxToggle::loadFrom(const ofxXmlSettings& settings) {
    // Any nonzero number in the file reads as on. A missing element keeps the current value but
    // still notifies the listeners.
    setValue(settings.getValue(getElementName(), value.get() ? 1 : 0) != 0);
}
