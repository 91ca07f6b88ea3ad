/*
 * Resolves golden file names against a folder set by the build and returns their text, recording a
 * missing file as a test failure.
 */
#include "GuiTestSupport.h"

#include "FileText.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace guitest {

std::string golden(const std::string& name) {
    const std::string path = std::string(GK_GUI_GOLDEN_DIR) + "/" + name;
    if (!std::filesystem::exists(path)) {
        ADD_FAILURE() << "missing golden file " << path;
    }
    return gktest::readFile(path);
}

} // namespace guitest
