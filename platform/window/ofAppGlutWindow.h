#pragma once

#include "ofAppBaseWindow.h"
#include "ofFrameTiming.h"

#include <chrono>

// The window over freeglut: a double-buffered RGBA window with an alpha
// buffer, no depth buffer and an empty title. Its idle step paces and updates the
// application, its display callback draws it. GLUT calls back through plain
// functions, so one window at a time drives the callbacks.
class ofAppGlutWindow : public ofAppBaseWindow {
public:
    ofAppGlutWindow() = default;
    ofAppGlutWindow(const ofAppGlutWindow&) = delete;
    ofAppGlutWindow& operator=(const ofAppGlutWindow&) = delete;

    void setupOpenGL(int width, int height, int screenMode) override;
    void initializeWindow(ofBaseApp* app) override;
    void runMainLoop() override;

    void setFrameRate(int framesPerSecond) override;
    float getFrameRate() const override;
    void setVerticalSync(bool enabled) override;
    void setFullscreen(bool fullscreen) override;
    ofWindowMode getWindowMode() const override;
    int getWidth() const override;
    int getHeight() const override;

private:
    using Clock = std::chrono::steady_clock;

    static void display();
    static void idle();
    static void reshape(int width, int height);
    static void keyboard(unsigned char key, int x, int y);
    static void keyboardUp(unsigned char key, int x, int y);
    static void special(int key, int x, int y);
    static void specialUp(int key, int x, int y);
    static void mouse(int button, int state, int x, int y);
    static void motion(int x, int y);
    static void passiveMotion(int x, int y);
    static void entry(int state);
    static void close();

    void applyPendingScreenMode();
    void idleStep();
    void displayStep();

    ofBaseApp* app = nullptr;
    ofWindowMode windowMode = OF_WINDOW;
    bool screenModeChangePending = false;
    int requestedWidth = 0;
    int requestedHeight = 0;
    int width = 0;
    int height = 0;
    int windowedX = 0;
    int windowedY = 0;
    // GLUT's motion callback does not say which button is held.
    int draggingButton = 0;

    ofFrameLimiter limiter;
    ofFrameRateMeter frameRate;
    // The end of the previous idle step's limiter: the limiter measures its
    // budget from here, and the frame-rate meter the length of a loop turn.
    Clock::time_point limiterMark = Clock::now();
};
