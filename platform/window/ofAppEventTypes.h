#pragma once

#include "ofTypes.h"

#include <string>
#include <utility>
#include <vector>

// What an application hears about files dropped on its window: their paths
// and where they were dropped, in window pixels.
struct ofDragInfo {
    std::vector<std::string> files;
    ofPoint position;
};

// A text message handed to an application.
class ofMessage {
public:
    ofMessage() = default;
    explicit ofMessage(std::string text) : message(std::move(text)) {}

    std::string message;
};
