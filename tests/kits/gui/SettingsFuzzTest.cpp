/*
 * Drives the settings reader with random and truncated inputs and checks that the next save always
 * reads back. randomInput builds each input from the piece table and raw bytes. checkSaveOf loads
 * the input, overwrites a fixed set of values, saves, reloads and compares both the values and the
 * saved bytes. One test feeds it 3000 random inputs and the other every prefix of a valid file.
 * Each test stops at the first fatal failure, so the trace names the single input that broke.
 */
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace guitest;

// Pieces that make random input look like settings files often enough to
// reach deep into the reader.
const char* const kPieces[] = {
    "<",
    ">",
    "</",
    "/>",
    "near_thres",
    "blob_size",
    "<!--",
    "-->",
    "<?xml",
    "?>",
    "<![CDATA[",
    "]]>",
    "<!",
    "&amp;",
    "&#x41;",
    "&#",
    ";",
    "\r",
    "\n",
    "\r\n",
    " ",
    "\"",
    "'",
    "=",
    "12",
    "-3",
    "1.5",
    "\xEF\xBB\xBF",
    "\xF0",
    "\xC3\xA9",
    "outline_simplify",
    "<flip_V>1</flip_V>",
    "<a><b>x</b></a>",
};

// Draws 0 to 40 items. Each item is a raw byte with chance one in three, otherwise a whole piece,
// so most of the input is made of tokens the reader knows.
std::string randomInput(std::mt19937& random) {
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<size_t> piece(0, std::size(kPieces) - 1);
    std::string input;
    const int n = length(random);
    for (int i = 0; i < n; ++i) {
        if (kind(random) == 0) {
            input += static_cast<char>(byte(random));
        } else {
            input += kPieces[piece(random)];
        }
    }
    // 8 of the 256 byte values trigger this, so about one input in 32 carries a zero byte at its
    // end.
    if (byte(random) < 8) {
        input += '\0';
    }
    return input;
}

const char* const kTags[] = {"near_thres", "blob_size", "flip_V", "Number_of_Quadrants"};

// Whatever was read, a save writes every value so that it reads back, and
// saving what was saved changes nothing.
void checkSaveOf(const std::string& input) {
    ofxXmlSettings settings;
    settings.loadFromBuffer(input);
    for (size_t i = 0; i < std::size(kTags); ++i) {
        // The four tags get -5, 2, 9 and 16, so a negative value and four distinct values are
        // checked on reading back.
        settings.setValue(kTags[i], static_cast<int>(i) * 7 - 5);
    }
    settings.setValue("outline_simplify", 1.88f);
    const std::string saved = settings.toBuffer();

    ofxXmlSettings reread;
    reread.loadFromBuffer(saved);
    for (size_t i = 0; i < std::size(kTags); ++i) {
        // -1000 is none of the written values, so a tag lost in the save shows up as a mismatch.
        ASSERT_EQ(reread.getValue(kTags[i], -1000), static_cast<int>(i) * 7 - 5) << kTags[i];
    }
    ASSERT_EQ(reread.getValue("outline_simplify", 0.0f), 1.88f);
    // Saving the reread document must give the same bytes, so a save is a fixed point.
    ASSERT_EQ(reread.toBuffer(), saved);
}

TEST(SettingsFuzz, RandomBytesNeverBreakTheReaderOrTheNextSave) {
    std::mt19937 random(20240501);
    for (int i = 0; i < 3000; ++i) {
        const std::string input = randomInput(random);
        SCOPED_TRACE(testing::PrintToString(input));
        checkSaveOf(input);
        // ASSERT inside checkSaveOf only returns from checkSaveOf, so this check is what ends the
        // loop at the first bad input.
        if (HasFatalFailure()) {
            return;
        }
    }
}

TEST(SettingsFuzz, EveryTruncationOfAValidFileLoadsAndSaves) {
    // With multi-byte characters, which the reader steps over whole.
    const std::string valid = golden("foreign.in.xml") +
                              "<note>caf\xC3\xA9 \xF0\x9F\x98\x80</note>\r\n" +
                              golden("bom.out.xml");
    // Runs from 0 to the full size, so the empty input and every cut, including cuts inside a
    // multi-byte character, are tried.
    for (size_t length = 0; length <= valid.size(); ++length) {
        const std::string input = valid.substr(0, length);
        SCOPED_TRACE(testing::PrintToString(input));
        checkSaveOf(input);
        if (HasFatalFailure()) {
            return;
        }
    }
}

} // namespace
