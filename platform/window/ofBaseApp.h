#pragma once

#include "ofAppEventTypes.h"
#include "ofBaseSoundInput.h"
#include "ofBaseSoundOutput.h"

// The application base: the one object the run function drives. Every hook
// does nothing by default; an application overrides those it needs. After
// each hook the main loop passes the same event to the listeners of
// ofEvents().
class ofBaseApp : public ofBaseSoundInput, public ofBaseSoundOutput {
public:
    ofBaseApp() = default;
    ~ofBaseApp() override;

    ofBaseApp(const ofBaseApp&) = delete;
    ofBaseApp& operator=(const ofBaseApp&) = delete;

    virtual void onSetup() {}
    virtual void onUpdate() {}
    virtual void onDraw() {}
    virtual void onExit() {}

    virtual void onWindowResized(int /*w*/, int /*h*/) {}

    virtual void onKeyPressed(int /*key*/) {}
    virtual void onKeyReleased(int /*key*/) {}

    virtual void onMouseMoved(int /*x*/, int /*y*/) {}
    virtual void onMouseDragged(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void onMousePressed(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void onMouseReleased() {}
    virtual void onMouseReleasedAt(int /*x*/, int /*y*/, int /*button*/) {}

    virtual void onFilesDropped(ofDragInfo /*dragInfo*/) {}
    virtual void onMessage(ofMessage /*msg*/) {}
    virtual void onWindowEntry(int /*state*/) {}

    // The mouse position as of the last mouse event, in window pixels; set to
    // (0, 0) when the application is run and refreshed after each mouse hook.
    int mouseX = 0;
    int mouseY = 0;
};
