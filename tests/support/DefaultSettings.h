#pragma once

#include <string>

namespace gktest {

// The settings file, byte for byte, that the game saves when every control
// holds its default: the game's tests and its panel's tests compare with it.
std::string defaultSettingsFile();

} // namespace gktest
