#pragma once

class ofBaseApp;

// Hands one window event to the application: first its hook, then the
// listeners of ofEvents(). Mouse events store the position in the
// application between the two. The window's callbacks and the run function
// call these; they are not for applications.
namespace ofAppDispatch {

void setup(ofBaseApp& app);
void update(ofBaseApp& app);
void draw(ofBaseApp& app);
void exit(ofBaseApp& app);

// Escape ends the process with status 0 after the hook and the listeners.
void keyPressed(ofBaseApp& app, int key);
void keyReleased(ofBaseApp& app, int key);

void mouseMoved(ofBaseApp& app, int x, int y);
void mouseDragged(ofBaseApp& app, int x, int y, int button);
void mousePressed(ofBaseApp& app, int x, int y, int button);
void mouseReleased(ofBaseApp& app, int x, int y, int button);

void windowResized(ofBaseApp& app, int width, int height);
void windowEntry(ofBaseApp& app, int state);

bool isKeyHeld(int key);
bool isAnyKeyHeld();

} // namespace ofAppDispatch
