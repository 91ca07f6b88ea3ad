/*
 * Implements the integer and float sliders from one template, instantiated at the end for int and
 * float. Setup stores the label, the range and a default without calling any listener. A press or
 * drag maps the pointer's x to a value and sets it through the parameter, so listeners are told.
 * Settings save and load the value under the element name derived from the label.
 */
#include "ofxSlider.h"

#include "ofxGuiDrawing.h"
#include "ofxXmlSettings.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string valueText(int value) {
    return std::to_string(value);
}

std::string valueText(float value) {
    // %g gives up to six significant digits with no trailing zeros: 0.5 shows as 0.5, and 1234567
    // as 1.23457e+06.
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// The share of the bar that a value fills, 0 to 1.
template <typename T> double filledShare(T value, T min, T max) {
    // An empty or reversed range has no share to compute. The bar is then full once the value
    // reaches max, and empty otherwise: with min and max both 5, a value of 5 fills it.
    if (!(max > min)) {
        return value >= max ? 1.0 : 0.0;
    }
    // Both ends are widened to double before subtracting, so a range as wide as INT_MIN to INT_MAX
    // cannot overflow.
    const double share = (static_cast<double>(value) - min) / (static_cast<double>(max) - min);
    return std::clamp(share, 0.0, 1.0);
}

constexpr float kTextMargin = 4;

} // namespace

template <typename T>
ofxSlider<T>* ofxSlider<T>::setup(const std::string& label, T defaultValue, T minValue, T maxValue,
                                  float width, float height) {
    name = label;
    min = minValue;
    max = maxValue;
    shape.width = width;
    shape.height = height;
    value.setWithoutEvent(defaultValue);
    return this;
}

template <typename T> std::string ofxSlider<T>::getValueText() const {
    return valueText(value.get());
}

template <typename T> void ofxSlider<T>::draw() {
    ofxgui::DrawingStateGuard guard;
    ofSetColor(ofxgui::kControlBackground);
    ofRect(shape.x, shape.y, shape.width, shape.height);
    const float filled = static_cast<float>(filledShare(value.get(), min, max)) * shape.width;
    if (filled > 0) {
        ofSetColor(ofxgui::kBarFill);
        ofRect(shape.x, shape.y, filled, shape.height);
    }
    ofSetColor(ofxgui::kText);
    const float baseline = shape.y + ofxgui::baselineIn(shape.height);
    ofxgui::drawText(name, shape.x + kTextMargin, baseline);
    const std::string text = getValueText();
    ofxgui::drawText(text, shape.x + shape.width - kTextMargin - ofxgui::textWidth(text), baseline);
}

template <typename T> void ofxSlider<T>::setFromPointer(float x) {
    double target = min;
    // A slider of zero or negative width cannot map the pointer and sets min. Example: min 0, max
    // 10, left edge 10, width 200, pointer at 110 gives 0 + 100 / 200 * 10 = 5.
    if (shape.width > 0) {
        target = min + (static_cast<double>(x) - shape.x) / shape.width *
                           (static_cast<double>(max) - min);
    }
    // Clamping to the smaller and larger bound keeps a reversed range within its two ends as well.
    target = std::clamp(target, static_cast<double>(std::min(min, max)),
                        static_cast<double>(std::max(min, max)));
    // The conversion truncates toward zero for the integer slider.
    setValue(static_cast<T>(target));
}

template <typename T> void ofxSlider<T>::pressAt(float x, float) {
    setFromPointer(x);
}

template <typename T> void ofxSlider<T>::dragTo(float x, float) {
    setFromPointer(x);
}

template <typename T> void ofxSlider<T>::saveTo(ofxXmlSettings& settings) const {
    settings.setValue(getElementName(), value.get());
}

template <typename T> void ofxSlider<T>::loadFrom(const ofxXmlSettings& settings) {
    // The current value is the fallback, so a missing element sets the same value again and still
    // notifies the listeners.
    setValue(settings.getValue(getElementName(), value.get()));
}

template class ofxSlider<int>;
template class ofxSlider<float>;
