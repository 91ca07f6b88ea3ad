#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads fakenect recordings (the folders tools/fakenect's FakenectWriter
// writes): "INDEX.txt" lists the files in playing order, and each depth file
// is the header "P5 640 480 65535" then 640 x 480 raw 11-bit depths as
// unsigned 16-bit values in the machine's byte order. A frame that a
// recording repeats is a hard link to one file and is read once.

// The distinct raw depth frames of the recorded scenes in `recordingsFolder`
// (one sub-folder per scene). Empty, with `error` set, when a scene cannot be
// read.
std::vector<std::vector<uint16_t>> readRecordedFrames(const std::string& recordingsFolder,
                                                      const std::vector<std::string>& scenes,
                                                      std::string& error);

// One recording's depth frames as it plays them: `order` holds, for every
// depth file INDEX.txt lists, the index of its frame in `frames`, so repeats
// are kept without a copy.
struct RecordedPlayback {
    std::vector<std::vector<uint16_t>> frames;
    std::vector<size_t> order;

    size_t size() const { return order.size(); }
    bool empty() const { return order.empty(); }
    // The raw depths of the `played`-th frame.
    const uint16_t* frame(size_t played) const { return frames[order[played]].data(); }
};

// Empty, with `error` set, when the recording cannot be read or has no depth
// frame.
RecordedPlayback readRecordedPlayback(const std::string& recordingFolder, std::string& error);
