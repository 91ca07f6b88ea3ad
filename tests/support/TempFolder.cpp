/*
 * Makes and removes temporary folders, and switches the working directory into one for an object's
 * lifetime.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace gktest {

TempFolder::TempFolder(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the trailing XXXXXX in the buffer itself, so pattern holds the created name
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

InTempFolder::InTempFolder(bool withDataFolder, const std::string& prefix)
    : previous_(fs::current_path()), folder_(prefix) {
    fs::current_path(folder_.path());
    if (withDataFolder) {
        fs::create_directory(folder_.path() / "data");
    }
}

InTempFolder::~InTempFolder() {
    std::error_code ignored;
    // folder_ is destroyed after this body runs, so the old directory is back before the folder is
    // removed.
    fs::current_path(previous_, ignored);
}

} // namespace gktest
