#pragma once

#include "GameGeometry.h"

#include <cstdint>
#include <string>
#include <vector>

// Scripted camera scenes: people standing, walking and posing in front of a
// wall, rendered frame by frame as 640x480 depth images in millimetres, the
// way the depth camera sees them. The game mirrors the camera's picture left
// to right by default, so poses are given in the mirrored picture (the one
// the players see on the screen) and rendering flips them back.

namespace scenes {

constexpr int kWidth = geometry::kCameraWidth;
constexpr int kHeight = geometry::kCameraHeight;
constexpr int kFramesPerSecond = 30;
constexpr int kMovesPerSecond = 10;

// Depth of a pixel with no reading.
constexpr uint16_t kNoReading = 0;

// One person's pose, in mirrored camera pixels. The person stands with the
// feet below the bottom edge; `x` is the middle of the body. Hands are given
// as offsets from the middle of the shoulders (x) and from the shoulder line
// (y, down positive).
struct Pose {
    bool present = true;
    float x = 320;
    float depthMm = 2000;
    float leftHandX = -70; // toward smaller x on the screen
    float leftHandY = 170;
    float rightHandX = 70;
    float rightHandY = 170;
};

// Named poses.
Pose armsDown(float x, float depthMm = 2000);
// Arms straight out at shoulder height: the hands reach both dots of the
// start screen when the body stands in the middle.
Pose armsOut(float x, float depthMm = 2000);
// Arms spread upward, like a keeper waiting for the ball; the arms pass
// above the dots of the start screen.
Pose armsUp(float x, float depthMm = 2000);
// Hands held close to the hips: the narrowest the body gets.
Pose handsOnHips(float x, float depthMm = 2000);
Pose absent();

// A pose held from `time` on, blended linearly into the next key's pose.
struct Key {
    float time;
    Pose pose;
};

// One person through the scene: keys in time order.
struct Actor {
    std::vector<Key> keys;
    Pose poseAt(float seconds) const;
};

struct Scene {
    std::string name;
    float seconds = 0;
    uint16_t wallMm = 4500;
    std::vector<Actor> actors;

    int frameCount() const;
    // Frame `index` (at index / 30 s) as raw camera depth, rows from the top,
    // in the camera's own (unmirrored) orientation.
    std::vector<uint16_t> renderFrame(int index) const;
};

// Draws one person into a mirrored depth picture (nearer wins).
void drawPerson(const Pose& pose, std::vector<uint16_t>& mirroredDepth);

// The scenes that the build records, by name.
std::vector<Scene> allScenes();
const Scene* findScene(const std::vector<Scene>& scenes, const std::string& name);

} // namespace scenes
