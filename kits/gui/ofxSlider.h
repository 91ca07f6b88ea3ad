#pragma once

#include "ofxBaseGui.h"
#include "ofxParameter.h"

#include <string>

// A slider over [min, max]: a press sets the value at the pointer and a drag
// goes on setting it until the release, one set (and one notification) for
// every reported movement. The range bounds only what the mouse can set; a
// value from a settings file or from setValue is taken as it is, and the bar
// is then drawn empty or full.
template <typename T> class ofxSlider : public ofxBaseGui {
public:
    // Holds the default afterwards without calling any listener.
    ofxSlider* setup(const std::string& label, T defaultValue, T min, T max,
                     float width = defaultWidth, float height = defaultHeight);

    operator T() const { return value.get(); }
    T getValue() const { return value.get(); }
    // Stores and notifies, also when the value is unchanged.
    void setValue(T newValue) { value.set(newValue); }
    T getMin() const { return min; }
    T getMax() const { return max; }
    ofxParameter<T>& getParameter() { return value; }

    template <class Listener> void addListener(Listener* object, void (Listener::*method)(T&)) {
        value.addListener(object, method);
    }
    template <class Listener> void removeListener(Listener* object, void (Listener::*method)(T&)) {
        value.removeListener(object, method);
    }

    void draw() override;
    void pressAt(float x, float y) override;
    void dragTo(float x, float y) override;
    void saveTo(ofxXmlSettings& settings) const override;
    void loadFrom(const ofxXmlSettings& settings) override;

    // The value text shown on the slider: an integer in decimal, a float with
    // up to six significant digits.
    std::string getValueText() const;

private:
    // min + (x - left) / width * (max - min), clamped to the range; integers
    // truncated toward zero.
    void setFromPointer(float x);

    ofxParameter<T> value;
    T min{};
    T max{};
};

extern template class ofxSlider<int>;
extern template class ofxSlider<float>;

typedef ofxSlider<int> ofxIntSlider;
typedef ofxSlider<float> ofxFloatSlider;
