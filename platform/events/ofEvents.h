#pragma once

#include <Poco/BasicEvent.h>
#include <Poco/Delegate.h>

// Events with listeners, over Poco's event and delegate templates. A notify
// calls every listener in the order they were added, on a copy of the
// listener list taken under the event's own lock.

template <typename ArgumentsType> class ofEvent : public Poco::BasicEvent<ArgumentsType> {};

// Adds a listener; an equal one (same object, same method) is removed first,
// so a listener is never registered twice.
template <typename ArgumentsType, typename ListenerClass>
void ofAddListener(ofEvent<ArgumentsType>& event, ListenerClass* listener,
                   void (ListenerClass::*method)(ArgumentsType&)) {
    event -= Poco::delegate(listener, method);
    event += Poco::delegate(listener, method);
}

template <typename ArgumentsType, typename ListenerClass>
void ofAddListener(ofEvent<ArgumentsType>& event,
                   const Poco::Delegate<ListenerClass, ArgumentsType, false>& delegate) {
    event -= delegate;
    event += delegate;
}

template <typename ArgumentsType, typename ListenerClass>
void ofRemoveListener(ofEvent<ArgumentsType>& event, ListenerClass* listener,
                      void (ListenerClass::*method)(ArgumentsType&)) {
    event -= Poco::delegate(listener, method);
}

template <typename ArgumentsType>
void ofNotifyEvent(ofEvent<ArgumentsType>& event, ArgumentsType& args) {
    event.notify(nullptr, args);
}

struct ofEventArgs {};

struct ofKeyEventArgs {
    int key = 0;
};

struct ofMouseEventArgs {
    int x = 0;
    int y = 0;
    int button = 0;
};

struct ofResizeEventArgs {
    int width = 0;
    int height = 0;
};

// The platform's own events, raised by the main loop after the matching hook
// of the application; kits such as the settings panel listen to them.
struct ofCoreEvents {
    ofEvent<ofEventArgs> setup;
    ofEvent<ofEventArgs> update;
    ofEvent<ofEventArgs> draw;
    ofEvent<ofEventArgs> exit;
    ofEvent<ofKeyEventArgs> keyPressed;
    ofEvent<ofKeyEventArgs> keyReleased;
    ofEvent<ofMouseEventArgs> mouseMoved;
    ofEvent<ofMouseEventArgs> mouseDragged;
    ofEvent<ofMouseEventArgs> mousePressed;
    ofEvent<ofMouseEventArgs> mouseReleased;
    ofEvent<ofResizeEventArgs> windowResized;
};

ofCoreEvents& ofEvents();
