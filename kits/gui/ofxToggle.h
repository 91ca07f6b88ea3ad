#pragma once

#include "ofxBaseGui.h"
#include "ofxParameter.h"

#include <string>

// An on/off control drawn as a check box, crossed when on, before its label.
// A press on the check box flips it once; dragging over it does not flip it
// again. A press elsewhere on the row, on the label, does nothing.
class ofxToggle : public ofxBaseGui {
public:
    // Holds the default afterwards without calling any listener.
    ofxToggle* setup(const std::string& label, bool defaultValue, float width = defaultWidth,
                     float height = defaultHeight);

    operator bool() const { return value.get(); }
    bool getValue() const { return value.get(); }
    // Stores and notifies, also when the value is unchanged.
    void setValue(bool newValue) { value.set(newValue); }
    ofxParameter<bool>& getParameter() { return value; }

    template <class Listener> void addListener(Listener* object, void (Listener::*method)(bool&)) {
        value.addListener(object, method);
    }
    template <class Listener>
    void removeListener(Listener* object, void (Listener::*method)(bool&)) {
        value.removeListener(object, method);
    }

    // The check box, inside the row.
    ofRectangle getCheckBox() const;

    void draw() override;
    void pressAt(float x, float y) override;
    void saveTo(ofxXmlSettings& settings) const override;
    void loadFrom(const ofxXmlSettings& settings) override;

private:
    ofxParameter<bool> value;
};
