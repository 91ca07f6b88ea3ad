/*
 * Drives the game's control panel with mouse events sent through the global openFrameworks event
 * hub, and checks how sliders, toggles, the header and its save and load buttons respond. The
 * fixture draws the panel in SetUp, because presses count only for a panel drawn in this frame or
 * the last one. It releases the pointer in TearDown, so no press stays held into the next test.
 * The helpers aim at the middle of a control's row and at its left edge, and slider offsets are
 * measured from that edge.
 */
#include "GamePanelSupport.h"
#include "GlTestWindow.h"
#include "ofUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace gamepanel;

// Each event carries button 0 and goes at once to every registered listener, the panel's included,
// so its effect can be checked on the very next line.
void send(ofEvent<ofMouseEventArgs>& event, int x, int y) {
    ofMouseEventArgs args;
    args.x = x;
    args.y = y;
    args.button = 0;
    ofNotifyEvent(event, args);
}
void press(int x, int y) {
    send(ofEvents().mousePressed, x, y);
}
void drag(int x, int y) {
    send(ofEvents().mouseDragged, x, y);
}
void release(int x, int y) {
    send(ofEvents().mouseReleased, x, y);
}
void move(int x, int y) {
    send(ofEvents().mouseMoved, x, y);
}

// Middle of a control's row, at an offset from its left edge.
int rowY(const ofxBaseGui& control) {
    // Half the height is added in floating point and then truncated, so a row at y 100 that is 16
    // high gives 108.
    return static_cast<int>(control.getShape().y + control.getHeight() / 2);
}
int leftX(const ofxBaseGui& control) {
    return static_cast<int>(control.getShape().x);
}

class PanelMouse : public gktest::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // This draw marks the panel as drawn in the current frame; without it every press in these
        // tests would be ignored.
        controls.panel.draw();
    }
    // The event hub is global, so a press left open by a failing test is released here instead of
    // carrying over into the next test.
    void TearDown() override { release(0, 0); }
    GameControls controls;
};

TEST_F(PanelMouse, SliderPressAndDragSetTheValueAtThePointerOncePerMovement) {
    ofxIntSlider& angle = controls.tiltAngle;
    // The expected values below assume exactly 200 pixels between the slider's ends.
    ASSERT_EQ(angle.getShape().width, 200);
    Recorder<int> heard;
    angle.addListener(&heard, &Recorder<int>::record);
    const int left = leftX(angle);
    const int y = rowY(angle);

    // Offsets from the left edge and the values they give: -30 + dx / 200 * 60,
    // truncated toward zero, clamped beyond the ends.
    const std::pair<int, int> path[] = {{0, -30}, {5, -28},  {99, 0},   {100, 0},  {101, 0},
                                        {100, 0}, {195, 28}, {200, 30}, {260, 30}, {-40, -30}};
    // The press sets the first value itself, which is why the expected list starts with path[0]'s
    // -30.
    press(left + path[0].first, y);
    // Each drag notifies once, even when it repeats a value already set, as offset 100 after 101
    // does.
    for (size_t i = 1; i < std::size(path); ++i) {
        drag(left + path[i].first, y + 40); // the pointer may leave the row
    }
    // Worked from the formula: offset 5 gives -28.5, truncated to -28; offsets 99 and 101 give
    // -0.3 and 0.3, both 0; offset 195 gives 28.5, so 28.
    std::vector<int> expected;
    for (const auto& step : path) {
        expected.push_back(step.second);
    }
    EXPECT_EQ(heard.values, expected);
    // The last drag went 40 pixels left of the row, which clamps the value to -30.
    EXPECT_EQ(angle.getValue(), -30);

    // Once released, the slider stops following the pointer: a drag and a move at offset 150,
    // which would give 15, must change nothing.
    release(left, y);
    drag(left + 150, y);
    EXPECT_EQ(heard.values.size(), expected.size()) << "a drag after the release set the value";
    move(left + 150, y);
    EXPECT_EQ(angle.getValue(), -30);
}

TEST_F(PanelMouse, OtherSlidersFollowTheSameFormula) {
    // A press alone sets the value; offset 100 is the middle of the row.
    press(leftX(controls.outlineSimplify) + 100, rowY(controls.outlineSimplify));
    EXPECT_EQ(controls.outlineSimplify.getValue(), 2.5f);
    release(0, 0);
    // 10 + 1 / 200 * 199990 = 1009.95
    press(leftX(controls.minBlobArea) + 1, rowY(controls.minBlobArea));
    // The 1009.95 is truncated, not rounded.
    EXPECT_EQ(controls.minBlobArea.getValue(), 1009);
    release(0, 0);
    // Offset 200 is the right end, where the fraction reaches 1 and the value reaches the top of
    // the range.
    press(leftX(controls.quadrantMode) + 200, rowY(controls.quadrantMode));
    EXPECT_EQ(controls.quadrantMode.getValue(), 4);
}

TEST_F(PanelMouse, ATogglePressFlipsItOnceAndDraggingOverItDoesNot) {
    ofxToggle& flip = controls.flipVertical;
    Recorder<bool> heard;
    flip.addListener(&heard, &Recorder<bool>::record);
    const int y = rowY(flip);

    press(leftX(flip) + 8, y); // on the check box
    EXPECT_TRUE(flip.getValue());
    // Sweeping the whole row and releasing away from the box adds no second flip: the press alone
    // decides.
    for (int x = 0; x <= 200; x += 20) {
        drag(leftX(flip) + x, y);
    }
    release(leftX(flip) + 150, y);
    EXPECT_EQ(heard.values, std::vector<bool>{true});

    // A press and release on the box flip it back, again with a single notification.
    press(leftX(flip) + 8, y);
    release(leftX(flip) + 8, y);
    EXPECT_EQ(heard.values, (std::vector<bool>{true, false}));
}

TEST_F(PanelMouse, OnlyATogglesCheckBoxFlipsIt) {
    ofxToggle& flip = controls.flipVertical;
    const ofRectangle box = flip.getCheckBox();
    const ofRectangle row = flip.getShape();
    Recorder<bool> heard;
    flip.addListener(&heard, &Recorder<bool>::record);
    const struct {
        float x, y;
        bool flips;
    } presses[] = {
        {box.x, box.y, true},                                      // the box's corners
        {box.x + box.width, box.y + box.height, true},             //
        {box.x + box.width + 4, box.y + box.height / 2, false},    // the label
        {row.x + 100, row.y + row.height / 2, false},              // the row's middle
        {row.x + row.width - 1, row.y + row.height / 2, false},    // its right end
        {box.x + box.width / 2, row.y + row.height - 0.5f, false}, // below the box
    };
    for (const auto& p : presses) {
        const bool before = flip.getValue();
        press(static_cast<int>(p.x), static_cast<int>(p.y));
        release(0, 0);
        // The message gives the press's offset within the row, so a failure names its case.
        EXPECT_EQ(flip.getValue() != before, p.flips) << p.x - row.x << ", " << p.y - row.y;
    }
    // Only the two corner presses flip it, so both edges of the box count as inside: on, then off.
    EXPECT_EQ(heard.values, (std::vector<bool>{true, false}));
}

TEST_F(PanelMouse, PressesDoNothingUnlessThePanelWasDrawnThisFrameOrTheLast) {
    Recorder<int> heard;
    controls.nearThreshold.addListener(&heard, &Recorder<int>::record);
    const int x = leftX(controls.nearThreshold) + 100;
    const int y = rowY(controls.nearThreshold);

    ofIncrementFrameNum(); // drawn in the frame before this one
    press(x, y);
    release(x, y);
    // Offset 100, the middle of the row, gives 127.
    EXPECT_EQ(heard.values, std::vector<int>{127});

    ofIncrementFrameNum(); // not drawn for two frames: hidden
    press(x + 50, y);
    drag(x + 60, y);
    release(x + 60, y);
    // This toggle press is dropped as well, so flipHorizontal keeps the true it already had.
    press(leftX(controls.flipHorizontal) + 8, rowY(controls.flipHorizontal));
    release(0, 0);
    EXPECT_EQ(heard.values, std::vector<int>{127});
    EXPECT_TRUE(controls.flipHorizontal.getValue());

    controls.panel.draw(); // shown again
    // Drawing again restores input at once, and offset 150 gives 191.
    press(x + 50, y);
    EXPECT_EQ(heard.values, (std::vector<int>{127, 191}));
}

TEST_F(PanelMouse, APanelNeverDrawnIgnoresTheMouse) {
    GameControls hidden;
    hidden.panel.setPosition(400, 300);
    // This panel is never drawn, so the press on its toggle leaves it false.
    press(leftX(hidden.flipVertical), rowY(hidden.flipVertical));
    EXPECT_FALSE(hidden.flipVertical.getValue());
}

TEST_F(PanelMouse, DraggingTheHeaderMovesThePanelAndItsControls) {
    EXPECT_EQ(controls.panel.getPosition(), ofPoint(10, 10));
    const ofRectangle header = controls.panel.getHeaderShape();
    // The press lands in the header, left of the load button as the next line asserts, so it drags
    // the panel instead of loading.
    press(60, 15);
    ASSERT_LT(60, controls.panel.getLoadButtonShape().x);
    // The panel moves by the pointer's total travel, 100 right and 200 down, from 10,10 to
    // 110,210; the drag to 500,500 after the release is ignored.
    drag(110, 65);
    drag(160, 215);
    release(160, 215);
    drag(500, 500);
    EXPECT_EQ(controls.panel.getPosition(), ofPoint(110, 210));
    EXPECT_EQ(controls.panel.getHeaderShape().width, header.width);
    // tiltAngle is the third control: below the header and one spacing come two rows 16 high, each
    // followed by a spacing.
    EXPECT_EQ(controls.tiltAngle.getPosition(),
              ofPoint(110, 210 + ofxPanel::headerHeight + ofxPanel::spacing +
                               2 * (16 + ofxPanel::spacing)));
    EXPECT_EQ(controls.tiltAngle.getValue(), 0) << "the drag worked a control";

    // With its left edge now at x 110, a press there gives the minimum -30, which shows the slider
    // moved with the panel.
    press(110, rowY(controls.tiltAngle));
    EXPECT_EQ(controls.tiltAngle.getValue(), -30);
}

TEST_F(PanelMouse, HeaderButtonsSaveAndLoadThePanelsFile) {
    InTempFolder folder;
    const ofRectangle save = controls.panel.getSaveButtonShape();
    const ofRectangle load = controls.panel.getLoadButtonShape();
    controls.difficultyLevel.setValue(8);
    // A press and release at the centre of the save button write the panel's values to
    // data/settings.xml.
    press(static_cast<int>(save.x + save.width / 2), static_cast<int>(save.y + save.height / 2));
    release(0, 0);
    EXPECT_NE(readFile("data/settings.xml").find("<Difficulty_Level>8</Difficulty_Level>"),
              std::string::npos);
    EXPECT_EQ(controls.panel.getPosition(), ofPoint(10, 10)) << "the press dragged the header";

    controls.difficultyLevel.setValue(2);
    Recorder<int> angle;
    controls.tiltAngle.addListener(&angle, &Recorder<int>::record);
    // After the difficulty is set to 2, pressing load brings back the 8 stored in the file.
    press(static_cast<int>(load.x + load.width / 2), static_cast<int>(load.y + load.height / 2));
    release(0, 0);
    EXPECT_EQ(controls.difficultyLevel.getValue(), 8);
    EXPECT_EQ(angle.values, std::vector<int>{0}) << "the load sets each value once";
}

} // namespace
