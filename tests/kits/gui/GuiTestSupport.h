#pragma once

#include "ofxGui.h"

#include <string>
#include <vector>

namespace guitest {

// A settings file from the golden folder beside these tests.
std::string golden(const std::string& name);

// Counts the calls of a value's listener and keeps the values passed.
template <typename T> struct Recorder {
    std::vector<T> values;
    void record(T& value) { values.push_back(value); }
};

} // namespace guitest
