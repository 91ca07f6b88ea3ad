#include <GL/glew.h>

#include "ofAppGlutWindow.h"

#include "ofAppDispatch.h"
#include "ofBaseApp.h"
#include "ofExitSignals.h"
#include "ofGraphics.h"
#include "ofKeys.h"
#include "ofLog.h"
#include "ofRedraw.h"
#include "ofSwapControl.h"
#include "ofUtils.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// GLUT calls back through plain functions: this is the window they serve.
ofAppGlutWindow* current = nullptr;

} // namespace

void ofAppGlutWindow::setupOpenGL(int w, int h, int screenMode) {
    current = this;
    int argc = 1;
    char name[] = "app";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
    // Nothing is depth-tested: a depth buffer would only be cleared each frame.
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_ALPHA);
    // Closing the window goes through the close callback, which exits the
    // process itself; should it ever return, GLUT exits as well.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_EXIT);

    windowMode = static_cast<ofWindowMode>(screenMode);
    bool open = false;
    if (windowMode == OF_GAME_MODE) {
        char mode[64];
        std::snprintf(mode, sizeof mode, "%dx%d", w, h);
        glutGameModeString(mode);
        open = glutEnterGameMode() != 0;
        if (!open) {
            ofLog(OF_LOG_ERROR,
                  "ofAppGlutWindow: the display cannot switch to %s; opening a "
                  "full-screen window instead",
                  mode);
            windowMode = OF_FULLSCREEN;
        }
    }
    if (!open) {
        glutInitWindowSize(w, h);
        glutCreateWindow("");
    }

    requestedWidth = glutGet(GLUT_WINDOW_WIDTH);
    requestedHeight = glutGet(GLUT_WINDOW_HEIGHT);
    width = requestedWidth;
    height = requestedHeight;
    // Full screen is entered at the first redraw, as a later request would be.
    screenModeChangePending = windowMode == OF_FULLSCREEN;

    const GLenum status = glewInit();
    if (status != GLEW_OK) {
        ofLog(OF_LOG_ERROR, "Error: %s\n",
              reinterpret_cast<const char*>(glewGetErrorString(status)));
    }
}

void ofAppGlutWindow::initializeWindow(ofBaseApp* application) {
    current = this;
    app = application;
    glutMouseFunc(mouse);
    glutMotionFunc(motion);
    glutPassiveMotionFunc(passiveMotion);
    glutIdleFunc(idle);
    glutDisplayFunc(display);
    glutKeyboardFunc(keyboard);
    glutKeyboardUpFunc(keyboardUp);
    glutSpecialFunc(special);
    glutSpecialUpFunc(specialUp);
    glutReshapeFunc(reshape);
    glutEntryFunc(entry);
    glutCloseFunc(close);
}

void ofAppGlutWindow::runMainLoop() {
    glutMainLoop();
}

void ofAppGlutWindow::setFrameRate(int framesPerSecond) {
    limiter.setFrameRate(framesPerSecond);
}

float ofAppGlutWindow::getFrameRate() const {
    return frameRate.getFrameRate();
}

void ofAppGlutWindow::setVerticalSync(bool enabled) {
    if (!ofSetSwapInterval(enabled ? 1 : 0)) {
        ofLog(OF_LOG_VERBOSE, "ofSetVerticalSync: the display offers no swap control");
    }
}

void ofAppGlutWindow::setFullscreen(bool fullscreen) {
    if (windowMode == OF_GAME_MODE) {
        return;
    }
    const ofWindowMode wanted = fullscreen ? OF_FULLSCREEN : OF_WINDOW;
    if (wanted != windowMode) {
        windowMode = wanted;
        screenModeChangePending = true;
    }
}

ofWindowMode ofAppGlutWindow::getWindowMode() const {
    return windowMode;
}

int ofAppGlutWindow::getWidth() const {
    return width;
}

int ofAppGlutWindow::getHeight() const {
    return height;
}

void ofAppGlutWindow::applyPendingScreenMode() {
    if (!screenModeChangePending) {
        return;
    }
    screenModeChangePending = false;
    // GLUT carries out these requests after the current callback; the size
    // they lead to is taken at once so that this very redraw is laid out
    // for it. The reshape that follows confirms it.
    if (windowMode == OF_FULLSCREEN) {
        windowedX = glutGet(GLUT_WINDOW_X);
        windowedY = glutGet(GLUT_WINDOW_Y);
        glutFullScreen();
        width = glutGet(GLUT_SCREEN_WIDTH);
        height = glutGet(GLUT_SCREEN_HEIGHT);
    } else if (windowMode == OF_WINDOW) {
        glutLeaveFullScreen();
        glutReshapeWindow(requestedWidth, requestedHeight);
        if (ofGetFrameNum() > 0) {
            glutPositionWindow(windowedX, windowedY);
        }
        width = requestedWidth;
        height = requestedHeight;
    }
}

void ofAppGlutWindow::idleStep() {
    if (ofExitSignalPending()) {
        // The same way out as closing the window.
        std::exit(0);
    }
    const Clock::time_point stepStart = Clock::now();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(stepStart - limiterMark).count();
    const int sleep = limiter.sleepMillis(elapsed, ofGetFrameNum() > 0);
    if (sleep > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(sleep));
    }
    const Clock::time_point previousMark = limiterMark;
    limiterMark = Clock::now();
    frameRate.addFrameSeconds(std::chrono::duration<double>(limiterMark - previousMark).count());

    ofAppDispatch::update(*app);
    glutPostRedisplay();
}

void ofAppGlutWindow::displayStep() {
    applyPendingScreenMode();
    ofPrepareRedraw(width, height);
    ofAppDispatch::draw(*app);
    glutSwapBuffers();
    ofIncrementFrameNum();
}

void ofAppGlutWindow::display() {
    current->displayStep();
}

void ofAppGlutWindow::idle() {
    current->idleStep();
}

void ofAppGlutWindow::reshape(int w, int h) {
    current->width = w;
    current->height = h;
    ofAppDispatch::windowResized(*current->app, w, h);
}

void ofAppGlutWindow::keyboard(unsigned char key, int /*x*/, int /*y*/) {
    ofAppDispatch::keyPressed(*current->app, ofKeyFromCharacter(key));
}

void ofAppGlutWindow::keyboardUp(unsigned char key, int /*x*/, int /*y*/) {
    ofAppDispatch::keyReleased(*current->app, ofKeyFromCharacter(key));
}

void ofAppGlutWindow::special(int key, int /*x*/, int /*y*/) {
    ofAppDispatch::keyPressed(*current->app, ofKeyFromSpecial(key));
}

void ofAppGlutWindow::specialUp(int key, int /*x*/, int /*y*/) {
    ofAppDispatch::keyReleased(*current->app, ofKeyFromSpecial(key));
}

void ofAppGlutWindow::mouse(int button, int state, int x, int y) {
    if (state == GLUT_DOWN) {
        current->draggingButton = button;
        ofAppDispatch::mousePressed(*current->app, x, y, button);
    } else if (state == GLUT_UP) {
        ofAppDispatch::mouseReleased(*current->app, x, y, button);
    }
}

void ofAppGlutWindow::motion(int x, int y) {
    ofAppDispatch::mouseDragged(*current->app, x, y, current->draggingButton);
}

void ofAppGlutWindow::passiveMotion(int x, int y) {
    ofAppDispatch::mouseMoved(*current->app, x, y);
}

void ofAppGlutWindow::entry(int state) {
    ofAppDispatch::windowEntry(*current->app, state);
}

void ofAppGlutWindow::close() {
    // The process ends here, with the window still open, so the exit
    // processing finds it as Escape does.
    std::exit(0);
}
