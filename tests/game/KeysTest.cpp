#include "DefaultSettings.h"
#include "FileText.h"
#include "GameFixture.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using gktest::readFile;

class KeysTest : public GameFixture {
protected:
    // The last `n` calls that reached the camera device.
    std::vector<std::string> lastCalls(size_t n) const {
        const std::vector<std::string> calls = camera->deviceLog("FAKE0").calls;
        return std::vector<std::string>(calls.end() - static_cast<long>(std::min(n, calls.size())),
                                        calls.end());
    }
};

// The capture thread sends a pending tilt as it ends, so a level request made
// before the close still reaches the motor.
const std::vector<std::string> kLevelledAndClosed = {"tilt 0", "stop streams", "led yellow",
                                                     "close"};

TEST_F(KeysTest, UpperCaseAndOtherKeysDoNothing) {
    setUpGame();
    for (int key : std::initializer_list<int>{'C', 'F', 'G', 'O', 'S', 'x', ' ', 27, 257, 356}) {
        app->onKeyPressed(key);
    }
    EXPECT_FALSE(app->panelVisible);
    EXPECT_FALSE(app->fullscreen);
    EXPECT_TRUE(app->depthCamera.isConnected());
    EXPECT_FALSE(std::filesystem::exists("data/settings.xml"));
}

TEST_F(KeysTest, GShowsAndHidesThePanel) {
    setUpGame();
    app->onKeyPressed('g');
    EXPECT_TRUE(app->panelVisible);
    app->onKeyPressed('g');
    EXPECT_FALSE(app->panelVisible);
}

TEST_F(KeysTest, FTogglesFullScreen) {
    setUpGame();
    app->onKeyPressed('f');
    EXPECT_TRUE(app->fullscreen);
    app->onKeyPressed('f');
    EXPECT_FALSE(app->fullscreen);
}

TEST_F(KeysTest, SSavesTheSettingsExactly) {
    setUpGame();
    app->onKeyPressed('s');
    EXPECT_EQ(readFile("data/settings.xml"), gktest::defaultSettingsFile());
    // Saved whether or not the panel is shown, with the current values.
    app->onKeyPressed('g');
    app->quadrantMode.setValue(4);
    app->onKeyPressed('s');
    std::string expected = gktest::defaultSettingsFile();
    expected.replace(expected.find("<Number_of_Quadrants>1"), 22, "<Number_of_Quadrants>4");
    EXPECT_EQ(readFile("data/settings.xml"), expected);
}

TEST_F(KeysTest, CClosesTheCameraLevelAndOReopensItTilted) {
    setUpGame();
    startGame();
    app->tiltAngle.setValue(15);
    app->onKeyPressed('c');
    EXPECT_FALSE(app->depthCamera.isConnected());
    EXPECT_EQ(app->depthCamera.getTargetCameraTiltAngle(), 0.0f);
    // Levelled before the close, so the motor got it as the camera shut.
    EXPECT_EQ(lastCalls(4), kLevelledAndClosed);

    // No frames while closed: the game stands still.
    turn(bystander(), false);
    EXPECT_EQ(app->phase, testApp::PHASE_READY);

    app->onKeyPressed('o');
    EXPECT_TRUE(app->depthCamera.isConnected());
    EXPECT_EQ(app->depthCamera.getTargetCameraTiltAngle(), 15.0f);
    ASSERT_TRUE(camera->waitForTurns("FAKE0"));
    EXPECT_EQ(camera->deviceLog("FAKE0").opens, 2);
    EXPECT_EQ(lastCalls(1), std::vector<std::string>{"tilt 15"});
    turn(bystander(), false);
    EXPECT_EQ(app->phase, testApp::PHASE_FLYING);
}

TEST_F(KeysTest, ExitLevelsAndClosesTheCamera) {
    setUpGame();
    app->tiltAngle.setValue(-20);
    app->onExit();
    EXPECT_FALSE(app->depthCamera.isConnected());
    EXPECT_EQ(app->depthCamera.getTargetCameraTiltAngle(), 0.0f);
    EXPECT_EQ(lastCalls(4), kLevelledAndClosed);
}

} // namespace
