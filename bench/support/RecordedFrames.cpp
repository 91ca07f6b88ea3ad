/*
 * Reads fakenect recordings through one routine, `readScene`, which walks a recording's INDEX.txt,
 * reads each depth file once and records the play order as indices into the distinct frames.
 * `readRecordedFrames` runs it over several scenes with one shared map of files already read and
 * returns only the distinct frames. `readRecordedPlayback` runs it on one recording and keeps the
 * order as well.
 */
#include "RecordedFrames.h"

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <utility>

namespace {

constexpr int kPixels = 640 * 480;
const std::string kHeader = "P5 640 480 65535\n";

// The values are read as stored: the writer puts them down in the machine's
// byte order, as fakenect expects.
bool readFrame(const std::string& path, std::vector<uint16_t>& frame) {
    std::ifstream in(path, std::ios::binary);
    std::string header(kHeader.size(), '\0');
    // The whole header, newline included, must match, or the file is not taken as a depth frame.
    if (!in.read(header.data(), static_cast<std::streamsize>(header.size())) || header != kHeader) {
        return false;
    }
    frame.resize(kPixels);
    return static_cast<bool>(
        in.read(reinterpret_cast<char*>(frame.data()), kPixels * sizeof(uint16_t)));
}

// Reads a recording's depth frames into `playback`, each file once: a file
// already read (the same one, by device and inode) only adds to the order.
bool readScene(const std::string& folder, RecordedPlayback& playback,
               std::map<std::pair<dev_t, ino_t>, size_t>& read, std::string& error) {
    std::ifstream index(folder + "/INDEX.txt");
    if (!index) {
        error = "no recording at " + folder;
        return false;
    }
    for (std::string name; std::getline(index, name);) {
        if (name.rfind("d-", 0) != 0) {
            continue;
        }
        const std::string path = folder + "/" + name;
        struct stat info {};
        if (stat(path.c_str(), &info) != 0) {
            error = "cannot read " + path;
            return false;
        }
        // The value offered is the index a new frame will get, the current frame count; for
        // example, the third distinct file gets 2. For a file already read, `known` points at its
        // earlier index instead.
        const auto [known, added] =
            read.insert({{info.st_dev, info.st_ino}, playback.frames.size()});
        if (added) {
            std::vector<uint16_t> frame;
            if (!readFrame(path, frame)) {
                error = "not a raw depth frame: " + path;
                return false;
            }
            playback.frames.push_back(std::move(frame));
        }
        // Every listed depth file adds an entry, repeats included; files a, b, a give frames [a,
        // b] and order [0, 1, 0].
        playback.order.push_back(known->second);
    }
    return true;
}

} // namespace

std::vector<std::vector<uint16_t>> readRecordedFrames(const std::string& recordingsFolder,
                                                      const std::vector<std::string>& scenes,
                                                      std::string& error) {
    RecordedPlayback all;
    std::map<std::pair<dev_t, ino_t>, size_t> read;
    for (const std::string& scene : scenes) {
        // The first scene that fails ends the read, discarding frames from earlier scenes;
        // `readScene` has set `error`.
        if (!readScene(recordingsFolder + "/" + scene, all, read, error)) {
            return {};
        }
    }
    if (all.frames.empty()) {
        error = "no depth frames in " + recordingsFolder;
    }
    // The play order is dropped; frames come back in the order first read.
    return std::move(all.frames);
}

RecordedPlayback readRecordedPlayback(const std::string& recordingFolder, std::string& error) {
    RecordedPlayback playback;
    std::map<std::pair<dev_t, ino_t>, size_t> read;
    // A fresh map, so repeats are recognised within this recording only.
    if (!readScene(recordingFolder, playback, read, error)) {
        return {};
    }
    // Checking `order` rather than `frames`: the two are empty together, since any listed depth
    // file adds to both or the read fails.
    if (playback.empty()) {
        error = "no depth frames in " + recordingFolder;
    }
    return playback;
}
