#pragma once

class ofBaseApp;

// How a window covers the screen.
enum ofWindowMode { OF_WINDOW = 0, OF_FULLSCREEN = 1, OF_GAME_MODE = 2 };

// A window with an OpenGL context that runs an application's main loop. The
// run function keeps a pointer to the one window for the life of the process
// and never destroys it.
class ofAppBaseWindow {
public:
    virtual ~ofAppBaseWindow();

    // Opens the window, width x height pixels in the given screen mode, and
    // leaves its OpenGL context current.
    virtual void setupOpenGL(int width, int height, int screenMode) = 0;
    // Installs the window's callbacks, which from then on drive `app`.
    virtual void initializeWindow(ofBaseApp* app) = 0;
    // Runs the main loop, delivering window events and idle steps; it ends
    // only through the process's exit.
    virtual void runMainLoop() = 0;

    virtual void setFrameRate(int framesPerSecond) = 0;
    virtual float getFrameRate() const = 0;
    virtual void setVerticalSync(bool enabled) = 0;
    // Requests a change of screen mode; it is applied at the next redraw.
    virtual void setFullscreen(bool fullscreen) = 0;
    virtual ofWindowMode getWindowMode() const = 0;
    // The window's current size in pixels.
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
};
