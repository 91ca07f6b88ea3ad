/*
 * Runs the panel. Setup names it, lays out its controls and subscribes it to the mouse events.
 * Each draw records the frame number, and that number gates every press and drag. A press is
 * tested against the load button, the save button, the header and then each control in the order
 * added. The first hit wins, and a control that is hit becomes the drag target until the release.
 * Loading and saving go through one ofxXmlSettings object that visits every control in order.
 */
#include "ofxPanel.h"

#include "ofLog.h"
#include "ofUtils.h"
#include "ofxGuiDrawing.h"
#include "ofxXmlSettings.h"

#include <algorithm>
#include <new>

namespace {

constexpr float kTextMargin = 4;
constexpr float kButtonInset = 2;

// Draws a framed square: a one-pixel border in the frame colour around the face, with the letter
// centred across and set on the font's baseline.
void drawButton(const ofRectangle& r, const std::string& letter) {
    ofSetColor(ofxgui::kBoxFrame);
    ofRect(r.x, r.y, r.width, r.height);
    ofSetColor(ofxgui::kButtonFace);
    ofRect(r.x + 1, r.y + 1, r.width - 2, r.height - 2);
    ofSetColor(ofxgui::kText);
    ofxgui::drawText(letter, r.x + (r.width - ofxgui::textWidth(letter)) / 2,
                     r.y + ofxgui::baselineIn(r.height));
}

} // namespace

ofxPanel::~ofxPanel() {
    // Removing the listeners means the mouse events no longer call into this object once it is
    // destroyed.
    unregisterMouse();
}

ofxPanel* ofxPanel::setup(const std::string& panelName, const std::string& file, float x, float y) {
    name = panelName;
    filename = file;
    // The height starts as the header alone; layOut then widens the panel and extends it over any
    // controls already added.
    shape = ofRectangle(x, y, defaultWidth, headerHeight);
    layOut();
    registerMouse();
    return this;
}

void ofxPanel::registerMouse() {
    // Adding removes an equal listener first, so a second setup adds none.
    ofAddListener(ofEvents().mousePressed, this, &ofxPanel::mousePressed);
    ofAddListener(ofEvents().mouseDragged, this, &ofxPanel::mouseDragged);
    ofAddListener(ofEvents().mouseReleased, this, &ofxPanel::mouseReleased);
}

void ofxPanel::unregisterMouse() {
    ofRemoveListener(ofEvents().mousePressed, this, &ofxPanel::mousePressed);
    ofRemoveListener(ofEvents().mouseDragged, this, &ofxPanel::mouseDragged);
    ofRemoveListener(ofEvents().mouseReleased, this, &ofxPanel::mouseReleased);
}

void ofxPanel::add(ofxBaseGui* control) {
    // A null control is dropped, so it is neither stored nor laid out.
    if (control == nullptr) {
        return;
    }
    controls.push_back(control);
    layOut();
}

void ofxPanel::layOut() {
    // Controls are only moved, never resized; the panel takes the widest of the default and each
    // control. With two 16-pixel controls the height is 18 + 1 + 16 + 1 + 16 + 1 = 53.
    float width = defaultWidth;
    for (const ofxBaseGui* control : controls) {
        width = std::max(width, control->getWidth());
    }
    float y = shape.y + headerHeight + spacing;
    for (ofxBaseGui* control : controls) {
        control->setPosition(shape.x, y);
        y += control->getHeight() + spacing;
    }
    shape.width = width;
    shape.height = y - shape.y;
}

void ofxPanel::setPosition(float x, float y) {
    shape.x = x;
    shape.y = y;
    layOut();
}

ofRectangle ofxPanel::getHeaderShape() const {
    return ofRectangle(shape.x, shape.y, shape.width, headerHeight);
}

ofRectangle ofxPanel::getSaveButtonShape() const {
    // The button is centred vertically in the header and set flush right with a 2-pixel inset. For
    // a 200-wide panel at x 10 it spans x 194 to 208, starting (18 - 14) / 2 = 2 below the top.
    const float top = shape.y + (headerHeight - buttonSize) / 2;
    return ofRectangle(shape.x + shape.width - kButtonInset - buttonSize, top, buttonSize,
                       buttonSize);
}

ofRectangle ofxPanel::getLoadButtonShape() const {
    ofRectangle load = getSaveButtonShape();
    // The load button sits to the left of the save button, with the same 2-pixel gap between them.
    load.x -= buttonSize + kButtonInset;
    return load;
}

// A settings file too large for the memory left is no reason to end the
// game: the load changes no value, the save writes nothing.
void ofxPanel::loadFromFile(const std::string& file) {
    try {
        ofxXmlSettings settings;
        settings.loadFile(file);
        loadFrom(settings);
    } catch (const std::bad_alloc&) {
        ofLog(OF_LOG_ERROR, "ofxPanel: not enough memory to load %s", file.c_str());
    }
}

void ofxPanel::saveToFile(const std::string& file) {
    try {
        ofxXmlSettings settings;
        // The existing file is read first, so elements that belong to no control are written back
        // unchanged with the rest.
        settings.loadFile(file);
        saveTo(settings);
        settings.saveFile(file);
    } catch (const std::bad_alloc&) {
        ofLog(OF_LOG_ERROR, "ofxPanel: not enough memory to save %s", file.c_str());
    }
}

void ofxPanel::saveTo(ofxXmlSettings& settings) const {
    for (const ofxBaseGui* control : controls) {
        control->saveTo(settings);
    }
}

void ofxPanel::loadFrom(const ofxXmlSettings& settings) {
    for (ofxBaseGui* control : controls) {
        control->loadFrom(settings);
    }
}

void ofxPanel::draw() {
    // Recorded before anything is drawn; the mouse handlers use it to tell whether the panel is
    // currently shown.
    everDrawn = true;
    lastDrawnFrame = ofGetFrameNum();

    // The guard gives the caller's drawing state back when draw returns, after the controls have
    // drawn too.
    ofxgui::DrawingStateGuard guard;
    ofSetColor(ofxgui::kPanelBackground);
    ofRect(shape.x, shape.y, shape.width, shape.height);
    const ofRectangle header = getHeaderShape();
    ofSetColor(ofxgui::kHeaderBackground);
    ofRect(header.x, header.y, header.width, header.height);
    ofSetColor(ofxgui::kText);
    ofxgui::drawText(name, header.x + kTextMargin, header.y + ofxgui::baselineIn(header.height));
    drawButton(getLoadButtonShape(), "L");
    drawButton(getSaveButtonShape(), "S");

    // Controls draw last so they lie over the panel's background; each one uses its own guard.
    for (ofxBaseGui* control : controls) {
        control->draw();
    }
}

bool ofxPanel::drawnRecently() const {
    // Input is accepted in the frame of the draw and in the next one. Drawn in frame 40, the panel
    // takes input in frames 40 and 41 and ignores it from 42 on. Without everDrawn, the starting
    // value 0 would accept frames 0 and 1 before any draw.
    return everDrawn && ofGetFrameNum() <= lastDrawnFrame + 1;
}

void ofxPanel::mousePressed(ofMouseEventArgs& args) {
    if (!drawnRecently()) {
        return;
    }
    const float x = static_cast<float>(args.x);
    const float y = static_cast<float>(args.y);
    // The buttons lie inside the header, so they are tested first; otherwise a click on them would
    // start a header drag.
    if (getLoadButtonShape().inside(x, y)) {
        loadFromFile(filename);
        return;
    }
    if (getSaveButtonShape().inside(x, y)) {
        saveToFile(filename);
        return;
    }
    if (getHeaderShape().inside(x, y)) {
        draggingHeader = true;
        // The offset keeps the grabbed point under the pointer. Grabbing 30 pixels right of the
        // corner keeps the corner 30 pixels left of the pointer.
        grabOffset = ofPoint(x - shape.x, y - shape.y);
        return;
    }
    // The first control in the order added that contains the point takes the press. A press on no
    // control leaves no drag target.
    for (ofxBaseGui* control : controls) {
        if (control->inside(x, y)) {
            activeControl = control;
            control->pressAt(x, y);
            return;
        }
    }
}

void ofxPanel::mouseDragged(ofMouseEventArgs& args) {
    if (!drawnRecently()) {
        return;
    }
    const float x = static_cast<float>(args.x);
    const float y = static_cast<float>(args.y);
    if (draggingHeader) {
        // Moving the panel lays it out again, so the controls move with the header.
        setPosition(x - grabOffset.x, y - grabOffset.y);
    } else if (activeControl != nullptr) {
        activeControl->dragTo(x, y);
    }
}

void ofxPanel::mouseReleased(ofMouseEventArgs&) {
    // Ends every press and drag, drawn or not.
    draggingHeader = false;
    activeControl = nullptr;
}
