/*
 * Reads the reference settings file, whose path is compiled in, into a string unchanged, throwing
 * when it cannot open.
 */
#include "DefaultSettings.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace gktest {

std::string defaultSettingsFile() {
    std::ifstream in(GK_DEFAULT_SETTINGS_FILE, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " GK_DEFAULT_SETTINGS_FILE);
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace gktest
