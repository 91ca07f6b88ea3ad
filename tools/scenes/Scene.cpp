/*
 * Renders scripted scenes into depth frames. At a frame's time each actor's keyed poses are
 * blended into one pose. Each person is then drawn from filled shapes into a mirrored millimetre
 * picture, where the nearer depth wins. Finally the picture is flipped left to right and empty
 * pixels take the wall depth. Every shape helper goes through fill, which clips a bounding box to
 * the picture and tests each pixel against a predicate.
 */
#include "Scene.h"

#include <algorithm>
#include <cmath>

namespace scenes {
namespace {

// Body measures in camera pixels, for a grown-up about 2 m from the camera.
constexpr float kShoulderY = 150;
constexpr float kShoulderHalfWidth = 48;
constexpr float kArmRadius = 17;
constexpr float kHandRadius = 20;
constexpr float kHeadY = 100;
constexpr float kHeadRadius = 30;
constexpr float kTorsoHalfWidth = 52;
constexpr float kTorsoTop = 140;
constexpr float kTorsoBottom = 390;
constexpr float kHipX = 24;  // middle of a leg at the hips
constexpr float kFootX = 30; // middle of a leg below the picture
constexpr float kLegRadius = 18;

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Writes `depth` into every pixel of the box that `inside` accepts, keeping
// whatever is nearer already.
template <typename Inside>
void fill(std::vector<uint16_t>& depth, float left, float top, float right, float bottom,
          uint16_t mm, Inside inside) {
    // The box is widened to whole pixels and clipped to the picture, so shapes reaching past an
    // edge (legs run to kHeight + 40) draw only where they land; a box wholly off the picture
    // gives x0 > x1 or y0 > y1, and nothing is drawn.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(kWidth - 1, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(kHeight - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (!inside(static_cast<float>(x), static_cast<float>(y))) {
                continue;
            }
            uint16_t& pixel = depth[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
            // kNoReading is 0, so it is tested on its own: no depth is ever less than 0, so an
            // empty pixel could never be filled otherwise.
            if (pixel == kNoReading || mm < pixel) {
                pixel = mm;
            }
        }
    }
}

void fillRect(std::vector<uint16_t>& depth, float left, float top, float right, float bottom,
              uint16_t mm) {
    fill(depth, left, top, right, bottom, mm, [](float, float) { return true; });
}

void fillCircle(std::vector<uint16_t>& depth, float cx, float cy, float r, uint16_t mm) {
    fill(depth, cx - r, cy - r, cx + r, cy + r, mm,
         [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
}

// A limb: every pixel within r of the segment from (ax, ay) to (bx, by).
void fillCapsule(std::vector<uint16_t>& depth, float ax, float ay, float bx, float by, float r,
                 uint16_t mm) {
    const float dx = bx - ax;
    const float dy = by - ay;
    const float lengthSquared = dx * dx + dy * dy;
    fill(depth, std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r,
         std::max(ay, by) + r, mm, [=](float x, float y) {
             // t is where the pixel projects onto the segment, as a fraction of its length,
             // clamped to 0..1 so pixels past either end measure to the nearer end point; a
             // zero-length segment gives t = 0, a circle around (ax, ay).
             float t = lengthSquared > 0 ? ((x - ax) * dx + (y - ay) * dy) / lengthSquared : 0;
             t = std::clamp(t, 0.0f, 1.0f);
             const float px = ax + t * dx - x;
             const float py = ay + t * dy - y;
             return px * px + py * py <= r * r;
         });
}

} // namespace

Pose armsDown(float x, float depthMm) {
    Pose p;
    p.x = x;
    p.depthMm = depthMm;
    p.leftHandX = -70;
    p.leftHandY = 170;
    p.rightHandX = 70;
    p.rightHandY = 170;
    return p;
}

Pose armsOut(float x, float depthMm) {
    Pose p = armsDown(x, depthMm);
    p.leftHandX = -215;
    p.leftHandY = 5;
    p.rightHandX = 215;
    p.rightHandY = 5;
    return p;
}

Pose armsUp(float x, float depthMm) {
    Pose p = armsDown(x, depthMm);
    p.leftHandX = -190;
    p.leftHandY = -120;
    p.rightHandX = 190;
    p.rightHandY = -120;
    return p;
}

Pose handsOnHips(float x, float depthMm) {
    Pose p = armsDown(x, depthMm);
    p.leftHandX = -55;
    p.leftHandY = 150;
    p.rightHandX = 55;
    p.rightHandY = 150;
    return p;
}

Pose absent() {
    Pose p;
    p.present = false;
    return p;
}

// With no keys, or before the first key, the person is absent; from the last key's time on, its
// pose holds. Example: keys at 1 s (x 0) and 3.5 s (x 300) give, at 2 s, t = 1 / 2.5 = 0.4 and x =
// 120.
Pose Actor::poseAt(float seconds) const {
    if (keys.empty() || seconds < keys.front().time) {
        return absent();
    }
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key& from = keys[i];
        const Key& to = keys[i + 1];
        if (seconds >= to.time) {
            continue;
        }
        // A step to or from absent is not blended: the earlier pose holds until the next key's
        // time. Equal or reversed key times also land here, which keeps the division below from
        // using a zero or negative span.
        if (!from.pose.present || !to.pose.present || to.time <= from.time) {
            return from.pose;
        }
        const float t = (seconds - from.time) / (to.time - from.time);
        // present keeps its default true, since both keys are present here.
        Pose p;
        p.x = lerp(from.pose.x, to.pose.x, t);
        p.depthMm = lerp(from.pose.depthMm, to.pose.depthMm, t);
        p.leftHandX = lerp(from.pose.leftHandX, to.pose.leftHandX, t);
        p.leftHandY = lerp(from.pose.leftHandY, to.pose.leftHandY, t);
        p.rightHandX = lerp(from.pose.rightHandX, to.pose.rightHandX, t);
        p.rightHandY = lerp(from.pose.rightHandY, to.pose.rightHandY, t);
        return p;
    }
    return keys.back().pose;
}

void drawPerson(const Pose& pose, std::vector<uint16_t>& depth) {
    if (!pose.present) {
        return;
    }
    // Depth is rounded to whole millimetres, and every part of one person shares it.
    const uint16_t mm = static_cast<uint16_t>(std::lround(pose.depthMm));
    const float x = pose.x;

    // Head and neck.
    fill(depth, x - kHeadRadius, kHeadY - kHeadRadius - 6, x + kHeadRadius,
         kHeadY + kHeadRadius + 6, mm, [=](float px, float py) {
             // The head is an ellipse 27 px across and 33 px tall; the box reaches 6 px past the
             // radius above and below so the taller axis fits.
             const float dx = (px - x) / (kHeadRadius - 3);
             const float dy = (py - kHeadY) / (kHeadRadius + 3);
             return dx * dx + dy * dy <= 1;
         });
    // The neck runs from the head's centre to one pixel past the torso top, so head and torso
    // join.
    fillRect(depth, x - 11, kHeadY, x + 11, kTorsoTop + 1, mm);

    // Torso: broad at the shoulders, narrower at the waist, a little wider
    // again at the hips.
    fill(depth, x - kTorsoHalfWidth, kTorsoTop, x + kTorsoHalfWidth, kTorsoBottom, mm,
         [=](float px, float py) {
             // Half-width is 52 at y 140, 42 at the waist and 47 at y 390; at y 220, t = 0.5 gives
             // 47.
             const float waist = 300;
             const float half =
                 py < waist ? lerp(kTorsoHalfWidth, 42, (py - kTorsoTop) / (waist - kTorsoTop))
                            : lerp(42, 47, (py - waist) / (kTorsoBottom - waist));
             return std::fabs(px - x) <= half;
         });
    // The circles, radius 21, round off the torso's corners where the arms join.
    fillCircle(depth, x - kShoulderHalfWidth, kShoulderY + 2, kArmRadius + 4, mm);
    fillCircle(depth, x + kShoulderHalfWidth, kShoulderY + 2, kArmRadius + 4, mm);

    // Legs, slightly apart, running out of the picture.
    fillCapsule(depth, x - kHipX, kTorsoBottom - 10, x - kFootX, kHeight + 40, kLegRadius, mm);
    fillCapsule(depth, x + kHipX, kTorsoBottom - 10, x + kFootX, kHeight + 40, kLegRadius, mm);

    // Arms and hands.
    const float leftHandX = x + pose.leftHandX;
    // Arms start at the shoulder points, 48 px either side of the middle, so armsOut's offset of
    // 215 puts each hand 167 px beyond its shoulder.
    const float leftHandY = kShoulderY + pose.leftHandY;
    const float rightHandX = x + pose.rightHandX;
    const float rightHandY = kShoulderY + pose.rightHandY;
    fillCapsule(depth, x - kShoulderHalfWidth, kShoulderY, leftHandX, leftHandY, kArmRadius, mm);
    fillCapsule(depth, x + kShoulderHalfWidth, kShoulderY, rightHandX, rightHandY, kArmRadius, mm);
    fillCircle(depth, leftHandX, leftHandY, kHandRadius, mm);
    fillCircle(depth, rightHandX, rightHandY, kHandRadius, mm);
}

int Scene::frameCount() const {
    // Rounded to whole frames: 10 s gives 300, 120 s gives 3600.
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

std::vector<uint16_t> Scene::renderFrame(int index) const {
    // People move in steps of a tenth of a second: three frames in a row
    // are the same picture, which keeps the recordings small.
    const int step = kFramesPerSecond / kMovesPerSecond;
    // step is 30 / 10 = 3, and the integer division rounds index down to a multiple of 3: frames
    // 3, 4 and 5 all render at t = 0.1 s.
    const float t = static_cast<float>(index / step * step) / kFramesPerSecond;
    // Starting every pixel at kNoReading lets the first shape drawn there always win.
    std::vector<uint16_t> mirrored(static_cast<size_t>(kWidth) * kHeight, kNoReading);
    for (const Actor& actor : actors) {
        drawPerson(actor.poseAt(t), mirrored);
    }
    std::vector<uint16_t> raw(mirrored.size());
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            uint16_t mm = mirrored[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
            if (mm == kNoReading) {
                // The wall is filled in only after all people are drawn, so it never competes in
                // the nearer-wins test: a person farther than wallMm still shows.
                mm = wallMm;
            }
            // Mirrored column 0 goes to raw column 639 and so on, back into the camera's own
            // orientation.
            raw[static_cast<size_t>(y) * kWidth + static_cast<size_t>(kWidth - 1 - x)] = mm;
        }
    }
    return raw;
}

// Returns the first scene with that name, or nullptr; the pointer points into `scenes` and stays
// valid only while that vector is alive and unchanged.
const Scene* findScene(const std::vector<Scene>& scenes, const std::string& name) {
    for (const Scene& scene : scenes) {
        if (scene.name == name) {
            return &scene;
        }
    }
    return nullptr;
}

} // namespace scenes
