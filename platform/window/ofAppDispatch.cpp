/*
 * Forwards each window event to the application: the app's own hook runs first, then the matching
 * ofEvents() event is notified for listeners. Key presses and releases also maintain the set of
 * held keys that isKeyHeld and isAnyKeyHeld read.
 */
#include "ofAppDispatch.h"

#include "ofBaseApp.h"
#include "ofEvents.h"
#include "ofKeys.h"
#include "ofLog.h"

#include <cstdlib>
#include <set>

namespace ofAppDispatch {
namespace {

// Built before main, so it outlives the exit processing.
std::set<int> held;

void notifyMouse(ofEvent<ofMouseEventArgs>& event, int x, int y, int button) {
    ofMouseEventArgs args;
    args.x = x;
    args.y = y;
    args.button = button;
    ofNotifyEvent(event, args);
}

void storeMouse(ofBaseApp& app, int x, int y) {
    app.mouseX = x;
    app.mouseY = y;
}

} // namespace

void setup(ofBaseApp& app) {
    app.onSetup();
    ofEventArgs args;
    ofNotifyEvent(ofEvents().setup, args);
}

void update(ofBaseApp& app) {
    app.onUpdate();
    ofEventArgs args;
    ofNotifyEvent(ofEvents().update, args);
}

void draw(ofBaseApp& app) {
    app.onDraw();
    ofEventArgs args;
    ofNotifyEvent(ofEvents().draw, args);
}

void exit(ofBaseApp& app) {
    app.onExit();
    ofEventArgs args;
    ofNotifyEvent(ofEvents().exit, args);
}

// The key is recorded before the hook, so isKeyHeld(key) is already true inside it. Escape ends
// the process with status 0, but only after the hook and the listeners have seen it.
void keyPressed(ofBaseApp& app, int key) {
    held.insert(key);
    app.onKeyPressed(key);
    ofKeyEventArgs args;
    args.key = key;
    ofNotifyEvent(ofEvents().keyPressed, args);
    if (key == OF_KEY_ESC) {
        ofLog(OF_LOG_VERBOSE, "OF app is being terminated!");
        std::exit(0);
    }
}

void keyReleased(ofBaseApp& app, int key) {
    // The key is erased before the hook, so inside the hook it no longer counts as held.
    held.erase(key);
    app.onKeyReleased(key);
    ofKeyEventArgs args;
    args.key = key;
    ofNotifyEvent(ofEvents().keyReleased, args);
}

void mouseMoved(ofBaseApp& app, int x, int y) {
    // The hook runs before mouseX and mouseY are stored, so inside it they still hold the previous
    // position, while listeners see the new one.
    app.onMouseMoved(x, y);
    storeMouse(app, x, y);
    notifyMouse(ofEvents().mouseMoved, x, y, 0);
}

void mouseDragged(ofBaseApp& app, int x, int y, int button) {
    app.onMouseDragged(x, y, button);
    storeMouse(app, x, y);
    notifyMouse(ofEvents().mouseDragged, x, y, button);
}

void mousePressed(ofBaseApp& app, int x, int y, int button) {
    app.onMousePressed(x, y, button);
    storeMouse(app, x, y);
    notifyMouse(ofEvents().mousePressed, x, y, button);
}

void mouseReleased(ofBaseApp& app, int x, int y, int button) {
    // Two hooks run here, the one taking position and button first.
    app.onMouseReleasedAt(x, y, button);
    app.onMouseReleased();
    storeMouse(app, x, y);
    notifyMouse(ofEvents().mouseReleased, x, y, button);
}

void windowResized(ofBaseApp& app, int width, int height) {
    app.onWindowResized(width, height);
    ofResizeEventArgs args;
    args.width = width;
    args.height = height;
    ofNotifyEvent(ofEvents().windowResized, args);
}

void windowEntry(ofBaseApp& app, int state) {
    // Window entry reaches only the hook; no event is notified for it.
    app.onWindowEntry(state);
}

bool isKeyHeld(int key) {
    return held.count(key) != 0;
}

bool isAnyKeyHeld() {
    return !held.empty();
}

} // namespace ofAppDispatch
