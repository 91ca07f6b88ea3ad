#pragma once

#include "ofTypes.h"

#include <string>

class ofxXmlSettings;

// The base of every panel control and of the panel itself: a label, a
// rectangle on the screen, drawing, mouse input passed on by the panel, and
// the control's value in a settings file.
class ofxBaseGui {
public:
    static constexpr float defaultWidth = 200;
    static constexpr float defaultHeight = 16;

    ofxBaseGui() = default;
    virtual ~ofxBaseGui() = default;
    ofxBaseGui(const ofxBaseGui&) = delete;
    ofxBaseGui& operator=(const ofxBaseGui&) = delete;

    const std::string& getName() const { return name; }
    // The name of the control's element in the settings file.
    std::string getElementName() const;

    virtual void setPosition(float x, float y);
    ofPoint getPosition() const;
    ofRectangle getShape() const { return shape; }
    float getWidth() const { return shape.width; }
    float getHeight() const { return shape.height; }

    // Whether the point lies on the control, edges included.
    bool inside(float x, float y) const { return shape.inside(x, y); }

    // Draws at the control's place; the drawing state (colour, fill,
    // rectangle mode, transformation) is afterwards as it was before.
    virtual void draw() = 0;

    // Mouse input, given by the panel in window pixels. A press that the
    // control takes makes it the target of the drags until the release.
    virtual void pressAt(float x, float y);
    virtual void dragTo(float x, float y);

    // Writes the value into the settings, or sets it from them: a value the
    // settings do not hold is set to the current one, so every load sets
    // every value once.
    virtual void saveTo(ofxXmlSettings& settings) const = 0;
    virtual void loadFrom(const ofxXmlSettings& settings) = 0;

protected:
    std::string name;
    ofRectangle shape{0, 0, defaultWidth, defaultHeight};
};
