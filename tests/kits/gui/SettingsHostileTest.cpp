#include "FileText.h"
#include "GuiTestSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace guitest;
using gktest::InTempFolder;
using gktest::readFile;
using gktest::writeFile;

std::string repeated(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(SettingsHostile, DeepNestingIsWhereReadingStops) {
    // 40,000 open elements: refused at once, without recursion, and the
    // value before it is used.
    ofxXmlSettings settings;
    settings.loadFromBuffer("<near_thres>7</near_thres>\r\n" + repeated("<a>", 40000) +
                            "\r\n<far_thres>9</far_thres>\r\n");
    EXPECT_EQ(settings.getValue("near_thres", -1), 7);
    EXPECT_EQ(settings.getValue("far_thres", -1), -1);

    // Sixteen levels are read, seventeen are not.
    const std::string sixteen = repeated("<a>", 15) + "<far_thres>1</far_thres>" +
                                repeated("</a>", 15) + "<far_thres>3</far_thres>";
    settings.loadFromBuffer(sixteen);
    EXPECT_EQ(settings.getValue("far_thres", -1), 3);
    settings.loadFromBuffer("<a>" + sixteen.substr(0, sixteen.size() - 24) + "</a>" +
                            "<far_thres>3</far_thres>");
    EXPECT_EQ(settings.getValue("far_thres", -1), -1);
}

TEST(SettingsHostile, ASaveOfANestedFileStaysWithinASmallMultipleOfWhatItRead) {
    // The worst a file can ask for: many small elements at the deepest level.
    const std::string deep = repeated("<a>", 15) + repeated("<b/>", 20000) + repeated("</a>", 15);
    const std::string inputs[] = {deep, repeated("<a>", 40000), repeated(deep, 3),
                                  repeated("<a><b/></a>", 10000)};
    for (const std::string& input : inputs) {
        ofxXmlSettings settings;
        settings.loadFromBuffer(input);
        const std::string saved = settings.toBuffer();
        EXPECT_LE(saved.size(), 20 * input.size()) << input.substr(0, 40);
        ofxXmlSettings reread;
        reread.loadFromBuffer(saved);
        EXPECT_EQ(reread.toBuffer(), saved);
    }
}

// Save, load and save again: the controls' values come back, the foreign
// content stands as expected, and the second save writes the same bytes.
TEST(SettingsHostile, EveryFileSavesToTextThatReadsBackTheSame) {
    const struct {
        const char* input;
        const char* written; // the foreign content as the first save writes it
    } cases[] = {
        {"<?xml encoding=\"a&amp;b\"?>", "<?xml encoding=\"a&amp;b\" ?>"},
        {"<?xmlversion=&>", "<?xml version=\"&amp;\" ?>"},
        {"<?xml version=\xD0>", "<?xml version=\xD0 ?>"},
        {"<?xml\xD0 version='1'?>", "<?xml version=\"1\" ?>"},
        {"<w a=x\xD0/>", "<w a=x\xD0 />"},
        {"<note>fish & chips &#38; &</note>", "<note>fish &amp; chips &amp; &amp;</note>"},
        {"<w a='1 & 2'>x</w>", "<w a=\"1 &amp; 2\">x</w>"},
        {"<note>a   b\r\n  c\t</note>", "<note>a   b\r\n  c\t</note>"},
        {"<w>\n  <x/>  tt  <y> 1 </y>\n</w>", "<w><x />  tt  <y> 1 </y></w>"},
        {"<w>\n  <x/>\n  <y>\n    <z/>\n  </y>\n</w>",
         "<w>\r\n    <x />\r\n    <y>\r\n        <z />\r\n    </y>\r\n</w>"},
        {"<w>&#x0D;&amp;#x41;</w>", "<w>&#x0D;&amp;#x41;</w>"},
        {"<!DOCTYPE a&b>", "<!DOCTYPE a&b>"},
    };
    for (const auto& c : cases) {
        const std::string input = std::string(c.input) + "\r\n<near_thres>5</near_thres>\r\n";
        SCOPED_TRACE(testing::PrintToString(input));
        ofxXmlSettings settings;
        settings.loadFromBuffer(input);
        EXPECT_EQ(settings.getValue("near_thres", -1), 5);
        settings.setValue("far_thres", 3);
        const std::string saved = settings.toBuffer();
        EXPECT_EQ(saved, std::string(c.written) +
                             "\r\n<near_thres>5</near_thres>\r\n<far_thres>3</far_thres>\r\n");

        ofxXmlSettings reread;
        reread.loadFromBuffer(saved);
        EXPECT_EQ(reread.getValue("near_thres", -1), 5);
        EXPECT_EQ(reread.getValue("far_thres", -1), 3);
        EXPECT_EQ(reread.toBuffer(), saved);
    }
}

} // namespace

namespace {

// Bytes of address space the process uses now.
rlim_t addressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

TEST(SettingsHostile, RunningOutOfMemoryEndsNeitherTheSaveNorTheLoad) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A sanitizer's shadow memory does not fit in a limited address space,
    // and its allocator ends the process rather than fail; the plain build
    // runs this case.
    GTEST_SKIP() << "address-space limits do not work under a sanitizer";
#endif
    InTempFolder folder;
    const std::string big = "<note>" + std::string(48 << 20, 'x') + "</note>\r\n";
    writeFile("data/settings.xml", big);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Room for the file once, not for the copies reading and writing take.
        rlimit limit{addressSpaceInUse() + (80 << 20), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        ofxPanel panel;
        ofxIntSlider nearThreshold;
        panel.setup("controls", "settings.xml", 10, 10);
        panel.add(nearThreshold.setup("near thres", 230, 0, 255, 200, 16));
        panel.loadFromFile("settings.xml");
        panel.saveToFile("settings.xml");
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game ended";
    EXPECT_EQ(readFile("data/settings.xml").size(), big.size());
}

} // namespace
