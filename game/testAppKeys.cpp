#include "testApp.h"

#include "ofAppRunner.h"

// The operator's keys act in lower case only; Escape is left to the platform,
// which ends the program after this hook.
void testApp::onKeyPressed(int key) {
    switch (key) {
    case 'c':
        // Levelled before closing: the capture thread sends the request as it
        // ends, so the camera is left level.
        depthCamera.setCameraTiltAngle(0);
        depthCamera.close();
        break;
    case 'f':
        fullscreen = !fullscreen;
        ofSetFullscreen(fullscreen);
        break;
    case 'g':
        panelVisible = !panelVisible;
        break;
    case 'o':
        // Requested before opening, so the new capture thread sends it first.
        depthCamera.setCameraTiltAngle(static_cast<float>(tiltAngle.getValue()));
        depthCamera.open(-1);
        break;
    case 's':
        controlPanel.saveToFile("settings.xml");
        break;
    default:
        break;
    }
}

void testApp::onExit() {
    depthCamera.setCameraTiltAngle(0);
    depthCamera.close();
}

void testApp::onTiltAngleChanged(int& /*angle*/) {
    depthCamera.setCameraTiltAngle(static_cast<float>(tiltAngle.getValue()));
}
