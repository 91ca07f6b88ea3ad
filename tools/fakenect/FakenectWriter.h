#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Writes a recording folder for fakenect, libfreenect's simulator, from
// depth frames in millimetres and optional RGB frames, 640 x 480 each, at
// 30 frames per second.
//
//   FakenectWriter writer("/tmp/scene");
//   writer.addFrame(depthMillimetres, rgbOrNull);   // as many as needed
//   writer.finish();
//
// Then run a program over the recording with
//   LD_LIBRARY_PATH=/usr/lib/x86_64-linux-gnu/fakenect FAKENECT_PATH=/tmp/scene <program>
//
// The folder holds "INDEX.txt", one file name per line in playing order, and
// per frame "d-<seconds>-<frame>.pgm" (a one-line header "P5 640 480 65535"
// then 640 x 480 unsigned 16-bit raw 11-bit depths in the machine's byte
// order; a frame equal to the one before it is a hard link to that one's
// file) and, with colour, "r-<seconds>-<frame>.ppm" ("P6 640 480 255" then
// RGB bytes). fakenect plays the files once, paced by the seconds in their
// names, and then reports failure on every further call; it needs no
// accelerometer files. Depths are stored as the raw value whose conversion
// by the camera kit comes nearest to the millimetres given (0 stays "no
// reading"); the round trip is exact to a few millimetres up close and
// coarser far away, where the raw steps are wide (about 50 mm at 4 m).
class FakenectWriter {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    static constexpr int kFramesPerSecond = 30;

    // Creates the folder (and its parents) if needed; an existing INDEX.txt
    // is replaced.
    explicit FakenectWriter(const std::string& folder);
    ~FakenectWriter();
    FakenectWriter(const FakenectWriter&) = delete;
    FakenectWriter& operator=(const FakenectWriter&) = delete;

    // Appends one frame; `rgb` may be null for depth only. False when the
    // files cannot be written or the writer is finished.
    bool addFrame(const uint16_t* depthMillimetres, const uint8_t* rgb = nullptr);
    // Completes INDEX.txt; false if any write failed.
    bool finish();

    bool ok() const { return ok_; }
    int frameCount() const { return frames_; }
    const std::string& folder() const { return folder_; }

private:
    struct LastFile {
        std::string name;
        std::vector<uint8_t> content;
    };

    bool writeOrLink(const std::string& name, const std::string& header, const uint8_t* data,
                     size_t bytes, LastFile& last);
    bool writeFile(const std::string& name, const std::string& header, const void* data,
                   size_t bytes);

    std::string folder_;
    std::FILE* index_ = nullptr;
    bool ok_ = true;
    int frames_ = 0;
    LastFile lastDepth_;
    LastFile lastVideo_;
};
