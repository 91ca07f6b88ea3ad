/*
 * Support code for the panel tests. golden reads a file from the folder GK_GUI_GOLDEN_DIR, and
 * folderEntries lists a folder's entry names in sorted order. GameControls builds only the game's
 * control panel and looks up a control's value by its label, trying the int slider, float slider
 * and toggle types in turn.
 */
#include "GamePanelSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace gamepanel {

std::string golden(const std::string& name) {
    const std::string path = std::string(GK_GUI_GOLDEN_DIR) + "/" + name;
    if (!fs::exists(path)) {
        // ADD_FAILURE does not stop the test, so the file is still read and the test goes on to
        // report the comparison too.
        ADD_FAILURE() << "missing golden file " << path;
    }
    return readFile(path);
}

std::vector<std::string> folderEntries(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorted because directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

GameControls::GameControls() {
    // Only the panel is built. The rest of the game's set-up does not run.
    game.setUpControlPanel();
}

double GameControls::value(const std::string& label) const {
    // Controls are scanned in panel order. A match whose type is none of the three is skipped, and
    // if no control matches, the function throws. For example, flipHorizontal at its default gives
    // 1.
    for (size_t i = 0; i < panel.getNumControls(); ++i) {
        const ofxBaseGui* control = panel.getControl(i);
        if (control->getName() != label) {
            continue;
        }
        if (const auto* slider = dynamic_cast<const ofxIntSlider*>(control)) {
            return slider->getValue();
        }
        if (const auto* slider = dynamic_cast<const ofxFloatSlider*>(control)) {
            return slider->getValue();
        }
        if (const auto* toggle = dynamic_cast<const ofxToggle*>(control)) {
            return toggle->getValue() ? 1 : 0;
        }
    }
    throw std::invalid_argument("no control labelled " + label);
}

} // namespace gamepanel
