#include "ofAppRunner.h"

#include "ofAppDispatch.h"
#include "ofEvents.h"
#include "ofExitSignals.h"
#include "ofImage.h"
#include "ofLog.h"
#include "ofSoundPlayer.h"
#include "ofUtils.h"

#include <cstdlib>
#include <memory>

namespace {

// Owns the application from the run function on. Built before main, its
// release is among the exit handlers registered then, so it runs after the
// exit processing that the run function registers later. The events are
// built first so that they outlive the application, whose members may
// still leave them while it is destroyed.
struct AppSlot {
    AppSlot() { ofEvents(); }
    std::unique_ptr<ofBaseApp> app;
};

AppSlot appSlot;
ofAppBaseWindow* windowSlot = nullptr;

// Registered only once the slot holds the application.
void exitProcessing() {
    ofAppDispatch::exit(*appSlot.app);
    ofSoundShutdown();
    ofCloseFreeImage();
}

} // namespace

void ofSetupOpenGL(ofAppBaseWindow* window, int width, int height, int screenMode) {
    windowSlot = window;
    window->setupOpenGL(width, height, screenMode);
}

void ofRunApp(ofBaseApp* app) {
    appSlot.app.reset(app);
    if (windowSlot == nullptr) {
        ofLog(OF_LOG_FATAL_ERROR, "ofRunApp: no window is open; call ofSetupOpenGL first");
        std::exit(1);
    }
    app->mouseX = 0;
    app->mouseY = 0;
    std::atexit(exitProcessing);
    // Before set-up, so that the sound system started there finds the
    // signals taken.
    ofCatchExitSignals();
    windowSlot->initializeWindow(app);
    std::srand(static_cast<unsigned int>(ofGetSystemTimeMillis()));
    ofResetElapsedTimeCounter();
    ofAppDispatch::setup(*app);
    ofAppDispatch::update(*app);
    windowSlot->runMainLoop();
    std::exit(0);
}

void ofSetFrameRate(int framesPerSecond) {
    if (windowSlot != nullptr) {
        windowSlot->setFrameRate(framesPerSecond);
    }
}

float ofGetFrameRate() {
    return windowSlot != nullptr ? windowSlot->getFrameRate() : 0.0f;
}

void ofSetVerticalSync(bool enabled) {
    if (windowSlot != nullptr) {
        windowSlot->setVerticalSync(enabled);
    }
}

void ofSetFullscreen(bool fullscreen) {
    if (windowSlot != nullptr) {
        windowSlot->setFullscreen(fullscreen);
    }
}

int ofGetWidth() {
    return windowSlot != nullptr ? windowSlot->getWidth() : 0;
}

int ofGetHeight() {
    return windowSlot != nullptr ? windowSlot->getHeight() : 0;
}

bool ofGetKeyPressed(int key) {
    return key < 0 ? ofAppDispatch::isAnyKeyHeld() : ofAppDispatch::isKeyHeld(key);
}

void ofExit(int status) {
    std::exit(status);
}
