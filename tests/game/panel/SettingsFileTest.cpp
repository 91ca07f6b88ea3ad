/*
 * Checks how the game panel writes and reads its settings file, data/settings.xml, with a fresh
 * folder for each test. The tests cover the first save of the defaults, in-place updates of
 * existing files against golden input and output pairs, listener calls on load, how element texts
 * become control values, an exact float round trip, and element names taken from the labels. Each
 * test builds new GameControls and saves or loads through its panel by file name. It then compares
 * values through c.value(label) or compares the written text.
 */
#include "DefaultSettings.h"
#include "GamePanelSupport.h"
#include "ofxSettingsText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <functional>
#include <random>

namespace {

using namespace gamepanel;

const char kSettings[] = "data/settings.xml";

TEST(SettingsFile, FirstSaveWritesTheElevenDefaultsAndASecondSaveRewritesThemByteForByte) {
    InTempFolder folder;
    GameControls controls;
    // No file exists yet, so the load leaves the defaults in place and the save writes them; a
    // second panel that loads that file and saves must reproduce it byte for byte.
    controls.panel.loadFromFile("settings.xml");
    controls.panel.saveToFile("settings.xml");
    const std::string first = readFile(kSettings);
    EXPECT_EQ(first, gktest::defaultSettingsFile());

    GameControls reloaded;
    reloaded.panel.loadFromFile("settings.xml");
    reloaded.panel.saveToFile("settings.xml");
    EXPECT_EQ(readFile(kSettings), first);
}

struct GoldenCase {
    const char* name;
    // Applied after the load that precedes the save.
    std::function<void(GameControls&)> beforeLoad;
    // Runs after checkLoaded and before the saves, so the values it sets reach the .out file but
    // not the checks.
    std::function<void(GameControls&)> afterLoad;
    // Sees the controls right after the load, before afterLoad has run.
    std::function<void(const GameControls&)> checkLoaded;
};

// Used wherever a case needs no step.
void nothing(GameControls&) {}

TEST(SettingsFile, SavesUpdateExistingFilesInPlace) {
    const GoldenCase cases[] = {
        {"foreign", nothing,
         [](GameControls& c) {
             // These are set after the load, so 210 and 1.88 appear only in the saved output,
             // while the checks see the file's 200 and 2.5.
             c.nearThreshold.setValue(210);
             c.outlineSimplify.setValue(1.88f);
         },
         [](const GameControls& c) {
             EXPECT_EQ(c.value("far thres"), 90);
             EXPECT_EQ(c.value("near thres"), 200);
             EXPECT_EQ(c.value("flip H"), 0);
             EXPECT_EQ(c.value("kinect angle"), 12);
             EXPECT_EQ(c.value("kinect images"), 1);
             EXPECT_EQ(c.value("flip V"), 1);
             // The nested element of that name is not the control's.
             EXPECT_EQ(c.value("blob size"), 3000);
             EXPECT_EQ(c.value("outline simplify"), 2.5);
             EXPECT_EQ(c.value("Difficulty Level"), 7);
             EXPECT_EQ(c.value("Proportional Difficulty"), 1);
             EXPECT_EQ(c.value("# of Quadrants:"), 4);
         }},
        {"duplicates", nothing, [](GameControls& c) { c.nearThreshold.setValue(120); },
         [](const GameControls& c) { EXPECT_EQ(c.value("near thres"), 100); }},
        {"missing", [](GameControls& c) { c.minBlobArea.setValue(4321); }, nothing,
         [](const GameControls& c) { EXPECT_EQ(c.value("blob size"), 4321); }},
        {"bom", nothing, nothing,
         [](const GameControls& c) {
             // A file that starts with a byte order mark still loads its first element.
             EXPECT_EQ(c.value("far thres"), 66);
             EXPECT_EQ(c.value("flip V"), 1);
         }},
        {"cut", nothing, nothing,
         [](const GameControls& c) {
             // Elements that are complete before the cut still load.
             EXPECT_EQ(c.value("near thres"), 100);
             EXPECT_EQ(c.value("far thres"), 60);
             EXPECT_EQ(c.value("kinect angle"), -5);
             EXPECT_EQ(c.value("kinect images"), 1);
             // Its element is the one cut off.
             EXPECT_EQ(c.value("flip H"), 1);
         }},
        {"plaintext", nothing, nothing,
         [](const GameControls& c) {
             // Elements before the unreadable line still load.
             EXPECT_EQ(c.value("near thres"), 100);
             EXPECT_EQ(c.value("far thres"), 60);
             // Its element comes after the unreadable line.
             EXPECT_EQ(c.value("kinect angle"), 0);
         }},
    };
    for (const GoldenCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets its own folder, so no file carries over from one case to the next.
        InTempFolder folder;
        const std::string name = test.name;
        writeFile(kSettings, golden(name + ".in.xml"));
        GameControls controls;
        // beforeLoad runs first, so its values survive only where the file has no element for
        // them, as in the missing case.
        test.beforeLoad(controls);
        controls.panel.loadFromFile("settings.xml");
        test.checkLoaded(controls);
        test.afterLoad(controls);
        controls.panel.saveToFile("settings.xml");
        const std::string saved = readFile(kSettings);
        // The saved text must match the .out golden file exactly, and a second save must leave it
        // unchanged.
        EXPECT_EQ(saved, golden(name + ".out.xml"));
        controls.panel.saveToFile("settings.xml");
        EXPECT_EQ(readFile(kSettings), saved) << "a second save changed the file";
    }
}

TEST(SettingsFile, LoadSetsEveryControlOnceAndNotifiesAlsoWhenUnchangedOrMissing) {
    // Runs once with no file at all and once with a file that lacks blob size.
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile ? "file without blob size" : "no file");
        InTempFolder folder;
        if (withFile) {
            writeFile(kSettings, golden("missing.in.xml"));
        }
        GameControls c;
        Recorder<int> ints[7];
        Recorder<bool> toggles[4];
        Recorder<float> floats[1];
        ofxIntSlider* intSliders[] = {&c.nearThreshold, &c.farThreshold,    &c.tiltAngle,
                                      &c.minBlobArea,   &c.difficultyLevel, &c.quadrantMode};
        ofxToggle* toggleControls[] = {&c.showCameraImages, &c.flipHorizontal, &c.flipVertical,
                                       &c.proportionalDifficulty};
        for (int i = 0; i < 6; ++i) {
            // Each of the six int sliders and four toggles gets its own recorder.
            intSliders[i]->addListener(&ints[i], &Recorder<int>::record);
        }
        for (int i = 0; i < 4; ++i) {
            toggleControls[i]->addListener(&toggles[i], &Recorder<bool>::record);
        }
        c.outlineSimplify.addListener(&floats[0], &Recorder<float>::record);

        c.panel.loadFromFile("settings.xml");

        for (int i = 0; i < 6; ++i) {
            // Each listener ran exactly once, with the value its control ended at, whether the
            // file changed the value, repeated it or lacked it.
            EXPECT_EQ(ints[i].values, std::vector<int>{intSliders[i]->getValue()})
                << intSliders[i]->getName();
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(toggles[i].values, std::vector<bool>{toggleControls[i]->getValue()})
                << toggleControls[i]->getName();
        }
        // The float slider is notified with its value 1.88 in both runs.
        EXPECT_EQ(floats[0].values, std::vector<float>{1.88f});
        // Neither run supplies a blob size, so minBlobArea keeps 2000.
        EXPECT_EQ(c.minBlobArea.getValue(), 2000);
    }
}

struct ParseCase {
    const char* file;
    const char* label;
    double before;
    double expected;
};

TEST(SettingsFile, ValueTextsParseAsTheControlsRead) {
    // The cases show the reading rules. Toggles are true for any nonzero number and false for
    // text. Numbers may have leading blanks and a sign, and they stop at the first bad character.
    // Integers out of range clamp to INT_MAX or INT_MIN, floats clamp to FLT_MAX, and nan reads as
    // 0. An empty element, a child element, a comment, another letter case or a nested element
    // keep the earlier value. Of duplicates the first wins, attributes are ignored, and character
    // references are resolved.
    const ParseCase cases[] = {
        {"<flip_V>2</flip_V>", "flip V", 0, 1},
        {"<flip_V>-1</flip_V>", "flip V", 0, 1},
        {"<flip_V>abc</flip_V>", "flip V", 1, 0},
        {"<flip_V>0</flip_V>", "flip V", 1, 0},
        {"<flip_V />", "flip V", 1, 1},
        {"<blob_size>12abc</blob_size>", "blob size", 777, 12},
        {"<blob_size>abc</blob_size>", "blob size", 777, 0},
        {"<blob_size> \t-42 </blob_size>", "blob size", 777, -42},
        {"<blob_size>+7</blob_size>", "blob size", 777, 7},
        {"<blob_size>99999999999</blob_size>", "blob size", 777, INT_MAX},
        {"<blob_size>-99999999999</blob_size>", "blob size", 777, INT_MIN},
        {"<blob_size></blob_size>", "blob size", 777, 777},
        {"<blob_size />", "blob size", 777, 777},
        {"<blob_size><n>5</n></blob_size>", "blob size", 777, 777},
        {"<blob_size><!-- 5 -->5</blob_size>", "blob size", 777, 777},
        {"<blob_size>5</blob_size><blob_size>6</blob_size>", "blob size", 777, 5},
        {"<BLOB_SIZE>5</BLOB_SIZE>", "blob size", 777, 777},
        {"<wrap><blob_size>5</blob_size></wrap>", "blob size", 777, 777},
        {"<blob_size x=\"1\">&#52;2</blob_size>", "blob size", 777, 42},
        {"<near_thres>999</near_thres>", "near thres", 230, 999},
        {"<kinect_angle>-45</kinect_angle>", "kinect angle", 0, -45},
        {"<Number_of_Quadrants>3</Number_of_Quadrants>", "# of Quadrants:", 1, 3},
        {"<outline_simplify>1.879999995</outline_simplify>", "outline simplify", 0,
         static_cast<double>(1.88f)},
        {"<outline_simplify>2.5xyz</outline_simplify>", "outline simplify", 1, 2.5},
        {"<outline_simplify>-1e1</outline_simplify>", "outline simplify", 1, -10},
        {"<outline_simplify>.5</outline_simplify>", "outline simplify", 1, 0.5},
        {"<outline_simplify>abc</outline_simplify>", "outline simplify", 1, 0},
        {"<outline_simplify>nan</outline_simplify>", "outline simplify", 1, 0},
        {"<outline_simplify>1e999</outline_simplify>", "outline simplify", 1, FLT_MAX},
        {"<outline_simplify>7.5</outline_simplify>", "outline simplify", 1, 7.5},
    };
    for (const ParseCase& test : cases) {
        SCOPED_TRACE(test.file);
        InTempFolder folder;
        writeFile(kSettings, test.file);
        GameControls c;
        // Set through the controls so that "keeps" cannot pass by chance on
        // a default.
        for (size_t i = 0; i < c.panel.getNumControls(); ++i) {
            // Controls are matched by label, and the order of the casts picks the setter for an
            // int slider, a float slider or a toggle.
            ofxBaseGui* control = c.panel.getControl(i);
            if (control->getName() != test.label) {
                continue;
            }
            if (auto* s = dynamic_cast<ofxIntSlider*>(control)) {
                s->setValue(static_cast<int>(test.before));
            } else if (auto* f = dynamic_cast<ofxFloatSlider*>(control)) {
                f->setValue(static_cast<float>(test.before));
            } else if (auto* t = dynamic_cast<ofxToggle*>(control)) {
                t->setValue(test.before != 0);
            }
        }
        c.panel.loadFromFile("settings.xml");
        // c.value gives the control's value as a double, so one expected field serves int, float
        // and toggle cases alike.
        EXPECT_EQ(c.value(test.label), test.expected);
    }
}

TEST(SettingsFile, TheOutlineDefaultIsSavedAndLoadedBitForBit) {
    InTempFolder folder;
    GameControls c;
    c.panel.saveToFile("settings.xml");
    // The save has written the default 1.88; zeroing the value means only the load can bring it
    // back.
    c.outlineSimplify.setValue(0);
    c.panel.loadFromFile("settings.xml");
    const float loaded = c.outlineSimplify.getValue();
    const float expected = 1.88f;
    // Comparing bits demands exactly the same float, which the written text must reproduce when
    // read back.
    EXPECT_EQ(std::memcmp(&loaded, &expected, sizeof loaded), 0);
}

TEST(SettingsFile, ElementNamesComeFromTheLabels) {
    GameControls c;
    const char* expected[] = {"near_thres",
                              "far_thres",
                              "kinect_angle",
                              "kinect_images",
                              "flip_H",
                              "flip_V",
                              "blob_size",
                              "outline_simplify",
                              "Difficulty_Level",
                              "Proportional_Difficulty",
                              "Number_of_Quadrants"};
    // Names follow the control order: spaces become underscores, and the quadrant label's "#" and
    // colon become "Number" and nothing.
    ASSERT_EQ(c.panel.getNumControls(), 11u);
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(c.panel.getControl(i)->getElementName(), expected[i]);
    }
}

} // namespace
