#pragma once

#include "ofxGui.h"

#include <string>
#include <vector>

namespace guitest {

// Runs the test in a fresh folder of its own holding an empty "data" folder,
// so that tests running side by side never share a settings file.
class InTempFolder {
public:
    explicit InTempFolder(bool withDataFolder = true);
    ~InTempFolder();
    InTempFolder(const InTempFolder&) = delete;
    InTempFolder& operator=(const InTempFolder&) = delete;
    const std::string& path() const { return folder; }

private:
    std::string previous;
    std::string folder;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);
std::string golden(const std::string& name);
// Names of the entries of a folder, sorted.
std::vector<std::string> folderEntries(const std::string& path);

// The panel and the eleven controls, set up and added as the game does it.
struct GameControls {
    ofxPanel panel;
    ofxIntSlider nearThreshold;
    ofxIntSlider farThreshold;
    ofxIntSlider tiltAngle;
    ofxToggle showCameraImages;
    ofxToggle flipHorizontal;
    ofxToggle flipVertical;
    ofxIntSlider minBlobArea;
    ofxFloatSlider outlineSimplify;
    ofxIntSlider difficultyLevel;
    ofxToggle proportionalDifficulty;
    ofxIntSlider quadrantMode;

    GameControls();
    // The current value of the control with that label, as a double.
    double value(const std::string& label) const;
};

// Counts the calls of a value's listener and keeps the values passed.
template <typename T> struct Recorder {
    std::vector<T> values;
    void record(T& value) { values.push_back(value); }
};

} // namespace guitest
