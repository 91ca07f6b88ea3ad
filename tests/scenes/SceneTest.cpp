#include "Recording.h"
#include "Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using scenes::Scene;

// Depth at a point of the mirrored view, the one the game tests against.
uint16_t depthAt(const std::vector<uint16_t>& raw, int x, int y) {
    return raw[static_cast<size_t>(y) * scenes::kWidth + static_cast<size_t>(639 - x)];
}

// The game's default depth band: 830 to 3025 mm.
bool inBand(uint16_t mm) { return mm >= 830 && mm <= 3025; }

std::vector<uint16_t> frameAt(const std::string& name, float seconds) {
    const std::vector<Scene> all = scenes::allScenes();
    const Scene* scene = scenes::findScene(all, name);
    EXPECT_NE(scene, nullptr) << name;
    return scene->renderFrame(static_cast<int>(seconds * scenes::kFramesPerSecond));
}

bool coversBothDots(const std::vector<uint16_t>& raw) {
    return inBand(depthAt(raw, 229, 155)) && inBand(depthAt(raw, 230, 155)) &&
           inBand(depthAt(raw, 413, 155)) && inBand(depthAt(raw, 414, 155));
}

TEST(SceneTest, PlayersHoldTheArmsOutOverTheDotsToStart) {
    EXPECT_TRUE(coversBothDots(frameAt("one-player", 6)));
    EXPECT_TRUE(coversBothDots(frameAt("one-player", 88)));
    EXPECT_TRUE(coversBothDots(frameAt("sidestep", 5)));
    EXPECT_TRUE(coversBothDots(frameAt("sidestep", 55)));
    EXPECT_TRUE(coversBothDots(frameAt("two-players", 12)));
}

TEST(SceneTest, WaitingPosesLeaveTheDotsFree) {
    for (float t : {10.0f, 40.0f, 60.0f, 80.0f, 100.0f}) {
        const std::vector<uint16_t> raw = frameAt("one-player", t);
        EXPECT_FALSE(inBand(depthAt(raw, 229, 155)) && inBand(depthAt(raw, 413, 155))) << t;
        EXPECT_TRUE(inBand(depthAt(raw, 321, 300))) << "the player stays in view at " << t;
    }
}

TEST(SceneTest, NobodyInTheEmptyScene) {
    const std::vector<uint16_t> raw = frameAt("empty", 5);
    for (uint16_t mm : raw) {
        ASSERT_FALSE(inBand(mm));
    }
}

// At the screen's edge no grid point, in camera pixels (122 + 49 c,
// 150 + 49 r) / 1.6, is covered: every throw is a miss.
TEST(SceneTest, SidestepCoversNoGridPoint) {
    for (float t = 8; t <= 50; t += 2) {
        const std::vector<uint16_t> raw = frameAt("sidestep", t);
        EXPECT_TRUE(inBand(depthAt(raw, 20, 300))) << "the player stays in view at " << t;
        for (int c = 0; c < 17; ++c) {
            for (int r = 0; r < 9; ++r) {
                const int x = static_cast<int>((122 + 49 * c) / 1.6);
                const int y = static_cast<int>((150 + 49 * r) / 1.6);
                ASSERT_FALSE(inBand(depthAt(raw, x, y))) << t << " s, point " << c << "," << r;
            }
        }
    }
}

// The two players stand apart, so each is a silhouette of its own: some
// column between them is empty from top to bottom.
TEST(SceneTest, TwoPlayersStayApart) {
    for (float t : {5.0f, 20.0f, 40.0f, 55.0f}) {
        const std::vector<uint16_t> raw = frameAt("two-players", t);
        bool gap = false;
        for (int x = 230; x < 560 && !gap; ++x) {
            bool empty = true;
            for (int y = 0; y < scenes::kHeight && empty; ++y) {
                empty = !inBand(depthAt(raw, x, y));
            }
            gap = empty;
        }
        EXPECT_TRUE(gap) << t;
    }
}

TEST(SceneTest, RepeatedFramesShareOneFile) {
    char pattern[] = "/tmp/gk-scenes-XXXXXX";
    const std::filesystem::path folder = std::string(mkdtemp(pattern)) + "/empty";
    const std::vector<Scene> all = scenes::allScenes();
    ASSERT_TRUE(scenes::record(*scenes::findScene(all, "empty"), folder));

    std::ifstream index(folder / "INDEX.txt");
    std::string name;
    std::set<ino_t> files;
    int frames = 0;
    while (std::getline(index, name)) {
        struct stat info {};
        ASSERT_EQ(stat((folder / name).c_str(), &info), 0) << name;
        files.insert(info.st_ino);
        ++frames;
    }
    EXPECT_EQ(frames, 300);
    EXPECT_EQ(files.size(), 1u);
    std::filesystem::remove_all(folder.parent_path());
}

} // namespace
