#pragma once

#include "ofEvents.h"

// A value with a change event. Every set stores the value and then calls the
// listeners in the order they were added, also when the value is unchanged;
// the event calls them on a copy of its list taken under its own lock, so a
// listener may add or remove listeners while it runs.
template <typename T> class ofxParameter {
public:
    ofxParameter() : value() {}
    explicit ofxParameter(const T& initial) : value(initial) {}
    ofxParameter(const ofxParameter&) = delete;
    ofxParameter& operator=(const ofxParameter&) = delete;

    void set(const T& newValue) {
        value = newValue;
        // Listeners get their own copy: one cannot change what the next sees.
        T args = value;
        ofNotifyEvent(changedEvent, args);
    }

    // For setting a control up: stores without calling any listener.
    void setWithoutEvent(const T& newValue) { value = newValue; }

    const T& get() const { return value; }
    operator const T&() const { return value; }

    template <class Listener> void addListener(Listener* object, void (Listener::*method)(T&)) {
        ofAddListener(changedEvent, object, method);
    }
    template <class Listener> void removeListener(Listener* object, void (Listener::*method)(T&)) {
        ofRemoveListener(changedEvent, object, method);
    }

    ofEvent<T> changedEvent;

private:
    T value;
};
