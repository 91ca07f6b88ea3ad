/*
 * Checks the scripted depth scenes against what the game looks for in a frame. The tests cover
 * whether one body covers the two start dots, leaves them free, stays off the throw grid, and
 * whether two players stay separate silhouettes. Helpers fetch a frame by time in seconds and read
 * depths through a mirrored column index. Another helper flood-fills the in-band pixels around a
 * point, which decides whether two points belong to one body. The last test records the empty
 * scene into a temporary folder and checks through the file system that its frames share storage.
 */
#include "Scene.h"
#include "Recording.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

using scenes::Scene;

// Depth at a point of the mirrored view, the one the game tests against.
uint16_t depthAt(const std::vector<uint16_t>& raw, int x, int y) {
    // Column 639 - x reads row y from the far end, so x counts across the mirrored image; x = 229
    // samples column 410.
    return raw[static_cast<size_t>(y) * scenes::kWidth + static_cast<size_t>(639 - x)];
}

// The game's default depth band: 830 to 3025 mm.
bool inBand(uint16_t mm) {
    return mm >= 830 && mm <= 3025;
}

std::vector<uint16_t> frameAt(const std::string& name, float seconds) {
    const std::vector<Scene> all = scenes::allScenes();
    const Scene* scene = scenes::findScene(all, name);
    EXPECT_NE(scene, nullptr) << name;
    // The frame index is the time times the frame rate, truncated toward zero.
    return scene->renderFrame(static_cast<int>(seconds * scenes::kFramesPerSecond));
}

bool coversBothDots(const std::vector<uint16_t>& raw) {
    // Two neighbouring columns at each dot, all on row 155, must be in the band; a single covered
    // pixel beside an uncovered one does not count.
    return inBand(depthAt(raw, 229, 155)) && inBand(depthAt(raw, 230, 155)) &&
           inBand(depthAt(raw, 413, 155)) && inBand(depthAt(raw, 414, 155));
}

TEST(SceneTest, PlayersHoldTheArmsOutOverTheDotsToStart) {
    EXPECT_TRUE(coversBothDots(frameAt("one-player", 6)));
    EXPECT_TRUE(coversBothDots(frameAt("one-player", 88)));
    EXPECT_TRUE(coversBothDots(frameAt("sidestep", 5)));
    EXPECT_TRUE(coversBothDots(frameAt("sidestep", 67)));
    EXPECT_TRUE(coversBothDots(frameAt("two-players", 12)));
    EXPECT_TRUE(coversBothDots(frameAt("two-players", 59)));
}

TEST(SceneTest, WaitingPosesLeaveTheDotsFree) {
    for (float t : {10.0f, 40.0f, 60.0f, 80.0f, 100.0f}) {
        const std::vector<uint16_t> raw = frameAt("one-player", t);
        // Only both dots in the band together count as covered, so one of them alone may still be
        // in the band.
        EXPECT_FALSE(inBand(depthAt(raw, 229, 155)) && inBand(depthAt(raw, 413, 155))) << t;
        // More than 20000 in-band pixels anywhere in the frame shows the player has not walked out
        // of view.
        EXPECT_GT(std::count_if(raw.begin(), raw.end(), inBand), 20000)
            << "the player stays in view at " << t;
    }
}

TEST(SceneTest, NobodyInTheEmptyScene) {
    const std::vector<uint16_t> raw = frameAt("empty", 5);
    for (uint16_t mm : raw) {
        // ASSERT stops at the first in-band pixel instead of reporting every pixel of a bad frame.
        ASSERT_FALSE(inBand(mm));
    }
}

// At the screen's edge no grid point, in camera pixels (122 + 49 c,
// 150 + 49 r) / 1.6, is covered: every throw is a miss.
TEST(SceneTest, SidestepCoversNoGridPoint) {
    for (float t = 8; t <= 62; t += 2) {
        const std::vector<uint16_t> raw = frameAt("sidestep", t);
        EXPECT_TRUE(inBand(depthAt(raw, 20, 300))) << "the player stays in view at " << t;
        for (int c = 0; c < 17; ++c) {
            for (int r = 0; r < 9; ++r) {
                // For c = 0, r = 0 this gives (122 / 1.6, 150 / 1.6) = (76.25, 93.75), truncated
                // to (76, 93).
                const int x = static_cast<int>((122 + 49 * c) / 1.6);
                const int y = static_cast<int>((150 + 49 * r) / 1.6);
                ASSERT_FALSE(inBand(depthAt(raw, x, y))) << t << " s, point " << c << "," << r;
            }
        }
    }
}

// The pixels in the band connected to mirrored (x, y), 8-neighbourly as
// the contour search sees them.
std::vector<bool> bodyAt(const std::vector<uint16_t>& raw, int x, int y) {
    // seen is indexed by the mirrored x that depthAt takes, so a caller looks up a second point as
    // y * kWidth + x.
    std::vector<bool> seen(raw.size(), false);
    std::vector<std::pair<int, int>> todo{{x, y}};
    while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        // Neighbours of border pixels fall outside the frame and are dropped here, before they
        // become an index.
        if (px < 0 || py < 0 || px >= scenes::kWidth || py >= scenes::kHeight) {
            continue;
        }
        const size_t i = static_cast<size_t>(py) * scenes::kWidth + static_cast<size_t>(px);
        if (seen[i] || !inBand(depthAt(raw, px, py))) {
            continue;
        }
        seen[i] = true;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                // All nine offsets are pushed, the pixel itself included; the seen check above
                // discards repeats, and taking from the back makes the search depth first.
                todo.emplace_back(px + dx, py + dy);
            }
        }
    }
    return seen;
}

// The two players keep apart, so each is a silhouette of its own; the
// first pair of positions puts one on each dot, which starts nothing.
TEST(SceneTest, TwoPlayersStayApart) {
    struct Moment {
        float t;
        int leftX;
        int rightX;
    };
    for (const Moment m : {Moment{5, 225, 417}, Moment{12, 300, 612}, Moment{20, 190, 480},
                           Moment{31.5f, 190, 480}, Moment{32.5f, 190, 480}, Moment{45, 190, 480},
                           Moment{59, 300, 612}, Moment{70, 190, 480}}) {
        const std::vector<uint16_t> raw = frameAt("two-players", m.t);
        ASSERT_TRUE(inBand(depthAt(raw, m.leftX, 300))) << m.t;
        ASSERT_TRUE(inBand(depthAt(raw, std::min(m.rightX, 630), 300))) << m.t;
        const std::vector<bool> left = bodyAt(raw, m.leftX, 300);
        // The right player's point must not be reachable from the left player's pixels, or the
        // contour search would see one joined silhouette.
        EXPECT_FALSE(left[300 * scenes::kWidth + static_cast<size_t>(std::min(m.rightX, 630))])
            << m.t;
    }
}

// One silhouette over both dots starts or restarts the game, so it may only
// happen when the script means it to.
TEST(SceneTest, DotsAreCoveredByOneBodyOnlyWhenMeant) {
    struct Case {
        const char* scene;
        std::vector<std::pair<float, float>> meant;
    };
    const std::vector<Case> cases = {
        {"one-player", {{4.0f, 7.7f}, {85.0f, 90.7f}}},
        {"two-players", {{10.2f, 14.0f}, {57.2f, 62.0f}}},
        {"sidestep", {{3.5f, 7.0f}, {64.0f, 69.0f}}},
    };
    const std::vector<Scene> all = scenes::allScenes();
    for (const Case& c : cases) {
        const Scene* scene = scenes::findScene(all, c.scene);
        // Only every third frame is sampled, to keep the number of flood fills down.
        for (int i = 0; i < scene->frameCount(); i += 3) {
            const std::vector<uint16_t> raw = scene->renderFrame(i);
            // With the left dot uncovered no body can span both dots, so the fill is skipped.
            if (!inBand(depthAt(raw, 229, 155))) {
                continue;
            }
            const bool joined = bodyAt(raw, 229, 155)[155 * scenes::kWidth + 413];
            const float t = static_cast<float>(i) / scenes::kFramesPerSecond;
            bool meant = false;
            // Windows are inclusive at both ends, and a time inside any one of them makes a join
            // expected.
            for (const auto& [from, to] : c.meant) {
                meant = meant || (t >= from && t <= to);
            }
            // A join outside every window fails; a frame with no join passes at any time.
            EXPECT_TRUE(!joined || meant) << c.scene << " at " << t << " s";
        }
    }
}

TEST(SceneTest, RepeatedFramesShareOneFile) {
    const gktest::TempFolder temp("gk-scenes");
    const std::filesystem::path folder = temp.path() / "empty";
    const std::vector<Scene> all = scenes::allScenes();
    ASSERT_TRUE(scenes::record(*scenes::findScene(all, "empty"), folder));

    std::ifstream index(folder / "INDEX.txt");
    std::string name;
    // Inode numbers, so names that resolve to the same stored file count once.
    std::set<ino_t> files;
    int frames = 0;
    // Each line of INDEX.txt names one frame file; a missing index leaves frames at 0 and fails
    // the count below.
    while (std::getline(index, name)) {
        struct stat info {};
        ASSERT_EQ(stat((folder / name).c_str(), &info), 0) << name;
        files.insert(info.st_ino);
        ++frames;
    }
    EXPECT_EQ(frames, 300);
    // 300 listed frames with a single inode means every frame name resolves to one stored file.
    EXPECT_EQ(files.size(), 1u);
}

} // namespace
