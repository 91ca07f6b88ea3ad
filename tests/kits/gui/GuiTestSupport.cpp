#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace guitest {

InTempFolder::InTempFolder(bool withDataFolder) : previous(fs::current_path().string()) {
    char pattern[] = "/tmp/gk-gui-test-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    folder = pattern;
    fs::current_path(folder);
    if (withDataFolder) {
        fs::create_directory("data");
    }
}

InTempFolder::~InTempFolder() {
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::remove_all(folder, ignored);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool fileExists(const std::string& path) {
    return fs::exists(path);
}

std::string golden(const std::string& name) {
    const std::string path = std::string(GK_GUI_GOLDEN_DIR) + "/" + name;
    if (!fs::exists(path)) {
        ADD_FAILURE() << "missing golden file " << path;
    }
    return readFile(path);
}

std::vector<std::string> folderEntries(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

GameControls::GameControls() {
    panel.setup("controls", "settings.xml", 10, 10);
    panel.add(nearThreshold.setup("near thres", 230, 0, 255, 200, 16));
    panel.add(farThreshold.setup("far thres", 70, 0, 255, 200, 16));
    panel.add(tiltAngle.setup("kinect angle", 0, -30, 30, 200, 16));
    panel.add(showCameraImages.setup("kinect images", false, 200, 16));
    panel.add(flipHorizontal.setup("flip H", true, 200, 16));
    panel.add(flipVertical.setup("flip V", false, 200, 16));
    panel.add(minBlobArea.setup("blob size", 2000, 10, 200000, 200, 16));
    panel.add(outlineSimplify.setup("outline simplify", 1.88f, 0.0f, 5.0f, 200, 16));
    panel.add(difficultyLevel.setup("Difficulty Level", 5, 1, 10, 200, 16));
    panel.add(proportionalDifficulty.setup("Proportional Difficulty", false, 200, 16));
    panel.add(quadrantMode.setup("# of Quadrants:", 1, 1, 4, 200, 16));
}

double GameControls::value(const std::string& label) const {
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

} // namespace guitest
