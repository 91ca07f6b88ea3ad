#pragma once

#include "FileText.h"
#include "TempFolder.h"
#include "testApp.h"

#include <string>
#include <vector>

namespace gamepanel {

using gktest::InTempFolder;
using gktest::readFile;
using gktest::writeFile;

// A settings file from the panel kit's collection of golden files.
std::string golden(const std::string& name);
// Names of the entries of a folder, sorted.
std::vector<std::string> folderEntries(const std::string& path);

// The game's settings panel and its eleven controls, built by the game's own
// set-up code inside a game object that is never set up otherwise (no
// camera, window, pictures or sounds).
struct GameControls {
    testApp game;
    ofxPanel& panel = game.controlPanel;
    ofxIntSlider& nearThreshold = game.nearThreshold;
    ofxIntSlider& farThreshold = game.farThreshold;
    ofxIntSlider& tiltAngle = game.tiltAngle;
    ofxToggle& showCameraImages = game.showCameraImages;
    ofxToggle& flipHorizontal = game.flipHorizontal;
    ofxToggle& flipVertical = game.flipVertical;
    ofxIntSlider& minBlobArea = game.minBlobArea;
    ofxFloatSlider& outlineSimplify = game.outlineSimplify;
    ofxIntSlider& difficultyLevel = game.difficultyLevel;
    ofxToggle& proportionalDifficulty = game.proportionalDifficulty;
    ofxIntSlider& quadrantMode = game.quadrantMode;

    GameControls();
    GameControls(const GameControls&) = delete;
    GameControls& operator=(const GameControls&) = delete;
    // The current value of the control with that label, as a double.
    double value(const std::string& label) const;
};

// Counts the calls of a value's listener and keeps the values passed.
template <typename T> struct Recorder {
    std::vector<T> values;
    void record(T& value) { values.push_back(value); }
};

} // namespace gamepanel
