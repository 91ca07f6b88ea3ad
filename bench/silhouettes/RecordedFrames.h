#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The distinct raw 11-bit depth frames of the recorded scenes in
// `recordingsFolder` (one sub-folder per scene, in fakenect's format). A
// frame that a recording repeats is a hard link to one file and is read once.
// Empty, with `error` set, when a scene cannot be read.
std::vector<std::vector<uint16_t>> readRecordedFrames(const std::string& recordingsFolder,
                                                      const std::vector<std::string>& scenes,
                                                      std::string& error);
