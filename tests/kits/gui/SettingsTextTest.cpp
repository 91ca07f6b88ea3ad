/*
 * Tests the text helpers the settings kit uses to write floats and element names, and how a load
 * copes with a file it cannot fully parse. Floats must survive formatting and parsing exactly.
 * Names have the characters an element name cannot hold rewritten. A load keeps everything up to
 * the first unreadable node, and a save writes the rest back as it stood.
 */
#include "ofxSettingsText.h"
#include "ofxXmlSettings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

namespace {

TEST(SettingsText, FloatTextReadsBackToTheSameFloat) {
    // The nine-decimal text of the float nearest 1.88 is not "1.88". The loops below check that
    // such text parses back to the very same float.
    EXPECT_EQ(ofxFormatSettingsFloat(1.88f), "1.879999995");
    EXPECT_EQ(ofxFormatSettingsFloat(0.0f), "0.000000000");
    EXPECT_EQ(ofxFormatSettingsFloat(5.0f), "5.000000000");

    // Every value the mouse can set on a 0 to 5 slider 200 pixels wide.
    for (int x = 0; x <= 200; ++x) {
        // For example, x=1 gives 1/200*5 = 0.025, computed in double and then rounded to the
        // nearest float.
        const float value = static_cast<float>(0.0 + x / 200.0 * 5.0);
        EXPECT_EQ(ofxParseSettingsFloat(ofxFormatSettingsFloat(value)), value) << x;
    }
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> magnitude(1.0f / 64, 100000.0f);
    for (int i = 0; i < 100000; ++i) {
        // Alternates the sign, so negatives from 1/64 to 100000 are covered too.
        const float value = (i % 2 ? 1 : -1) * magnitude(random);
        ASSERT_EQ(ofxParseSettingsFloat(ofxFormatSettingsFloat(value)), value)
            << ofxFormatSettingsFloat(value);
    }
}

TEST(SettingsText, ElementNamesReplaceWhatAnElementNameCannotHold) {
    // Each of , ( ) / and space becomes an underscore, while the trailing colon is dropped rather
    // than replaced.
    EXPECT_EQ(ofxSettingsElementName("a,b(c)/d e:"), "a_b_c__d_e");
    // A leading digit gets an underscore put in front, and an empty name becomes a lone
    // underscore.
    EXPECT_EQ(ofxSettingsElementName("3D view"), "_3D_view");
    EXPECT_EQ(ofxSettingsElementName(""), "_");
}

TEST(SettingsFile, ReadingStopsAtTheFirstUnreadableNodeAndASaveKeepsTheRestAsItStands) {
    const std::pair<const char*, const char*> cases[] = {
        // An unclosed comment or CDATA section is no node, even ending in ">".
        {"<a>1</a>\n<!-- open >", "<a>1</a>\r\n<!-- open >"},
        {"<a>1</a><![CDATA[ open >", "<a>1</a>\r\n<![CDATA[ open >"},
        {"<a>1</a><!-- closed --><![CDATA[x]]>",
         "<a>1</a>\r\n<!-- closed -->\r\n<![CDATA[x]]>\r\n"},
        {"<a>1</a><b>2", "<a>1</a>\r\n<b>2"},
        {"<a>1</a><b x='1>2</b>", "<a>1</a>\r\n<b x='1>2</b>"},
        {"junk<a>1</a>", "junk<a>1</a>"},
        {"<a>1</a>\rjunk\rmore\r\n", "<a>1</a>\r\njunk\r\nmore\r\n"},
        {"  \r\n\t", ""},
        {"<?xml version=\"1.0\"", "<?xml version=\"1.0\""},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(input));
        ofxXmlSettings settings;
        settings.loadFromBuffer(input);
        EXPECT_EQ(settings.toBuffer(), expected);
        // Only inputs that start with <a> yield a value for a. Junk in front, or blank input,
        // leaves reading before any element.
        EXPECT_EQ(settings.getValue("a", -1), std::string(input).find("<a>") == 0 ? 1 : -1);
    }
}

} // namespace
