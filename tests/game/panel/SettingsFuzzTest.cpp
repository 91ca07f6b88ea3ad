#include "GamePanelSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace gamepanel;

// Every tenth cut of a valid file, with multi-byte characters, goes through
// the game's panel and its file: what one panel saves, the next reads back.
TEST(SettingsFuzz, EveryTenthCutOfAValidFileLoadsAndSavesThroughThePanel) {
    const std::string valid = golden("foreign.in.xml") +
                              "<note>caf\xC3\xA9 \xF0\x9F\x98\x80</note>\r\n" +
                              golden("bom.out.xml");
    InTempFolder folder;
    for (size_t length = 0; length <= valid.size(); length += 10) {
        writeFile("data/settings.xml", valid.substr(0, length));
        GameControls c;
        c.panel.loadFromFile("settings.xml");
        c.panel.saveToFile("settings.xml");
        GameControls reloaded;
        reloaded.nearThreshold.setValue(-1);
        reloaded.panel.loadFromFile("settings.xml");
        EXPECT_EQ(reloaded.nearThreshold.getValue(), c.nearThreshold.getValue());
    }
}

} // namespace
