#include "GameGeometry.h"
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "testApp.h"

int main() {
    ofAppGlutWindow window;
    ofSetupOpenGL(&window, geometry::kScreenWidth, geometry::kScreenHeight, OF_WINDOW);
    // The platform owns the game from here on and never returns.
    ofRunApp(new testApp());
    return 0;
}
