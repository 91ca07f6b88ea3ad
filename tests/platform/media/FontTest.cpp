/*
 * Tests ofTrueTypeFont, loading faces from the test's data folder and drawing them into the GL
 * test window. Lit pixels are measured through litBox over frames read back from the window. SetUp
 * copies a system face into a temporary data folder as font.ttf, so relative names resolve there.
 * The cases cover the baseline and colour, blanks and skipped codes, blending, and restoring the
 * GL state. They also cover the dpi default, unantialiased glyphs, and failed loads, which log
 * their reason with the full path and leave the font unloaded. The tests depend on the two system
 * font paths below existing.
 */
#include "CaseName.h"
#include "FileText.h"
#include "GlTestWindow.h"
#include "TempFolder.h"
#include "ofGraphics.h"
#include "ofTrueTypeFont.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using gktest::readPixel;

const char* const kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// The face the game's font is made from.
const char* const kGameFont = "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf";

// The smallest rectangle holding every pixel brighter than a faint edge
// inside the given window region; empty when nothing is lit there.
struct Box {
    // Starting minima high and maxima at -1 lets the first lit pixel set all four bounds, and
    // keeps maxX below 0 while nothing is lit.
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

Box litBox(int x0, int y0, int x1, int y1) {
    const std::vector<unsigned char> frame = gktest::readFrame();
    Box box;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // The frame holds RGBA rows of kWidth pixels, so pixel (x, y) starts at byte (y x
            // kWidth + x) x 4.
            const unsigned char* p = &frame[(static_cast<size_t>(y) * gktest::kWidth + x) * 4];
            if (std::max({p[0], p[1], p[2]}) > 40) {
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
            }
        }
    }
    return box;
}

class FontTest : public gktest::GlTest {
protected:
    gktest::InTempFolder dir;

    void SetUp() override {
        // The window must exist before anything is drawn. The temporary folder, a member, is
        // already in place when SetUp runs.
        GlTest::SetUp();
        std::filesystem::copy_file(kSystemFont, dir.dataPath("font.ttf"));
    }
};

TEST_F(FontTest, StringSitsOnItsBaselineInTheCurrentColour) {
    ofTrueTypeFont font;
    ASSERT_TRUE(font.loadFont("font.ttf", 40));
    EXPECT_TRUE(font.isLoaded());

    ofSetColor(0, 255, 0);
    font.drawString("HAVE", 100, 300);
    gktest::saveFramePng(dir.keptPath("font_baseline.png").string());

    const Box box = litBox(0, 0, gktest::kWidth, gktest::kHeight);
    ASSERT_FALSE(box.empty());
    // Nothing below the baseline; capitals reach up about 0.73 em (40 pt at
    // 96 dpi is a 53-pixel em).
    EXPECT_LE(box.maxY, 299);
    // The baseline is row 300, so the lowest lit row is 297 to 299.
    EXPECT_GE(box.maxY, 297);
    // 0.73 x 53 is about 39, so the tops of the capitals sit near row 261.
    EXPECT_NEAR(box.minY, 300 - 39, 3);
    // The text starts at x, less only the first glyph's small side bearing.
    EXPECT_GE(box.minX, 100);
    EXPECT_LE(box.minX, 106);
    // Advance widths and lit width differ only by side bearings, hence the 8-pixel slack.
    EXPECT_NEAR(font.stringWidth("HAVE"), box.width(), 8);

    // Glyphs take the current colour: only green, and solid inside the stems.
    const std::vector<unsigned char> frame = gktest::readFrame();
    int brightest = 0;
    for (size_t i = 0; i < frame.size(); i += 4) {
        // Red and blue must be zero at every pixel, not just inside the glyphs.
        EXPECT_EQ(frame[i], 0);
        EXPECT_EQ(frame[i + 2], 0);
        brightest = std::max<int>(brightest, frame[i + 1]);
    }
    EXPECT_EQ(brightest, 255);
}

TEST_F(FontTest, BlanksAdvanceAndUnknownCodesAreSkipped) {
    ofTrueTypeFont font;
    ASSERT_TRUE(font.loadFont("font.ttf", 30));
    font.drawString("HH", 100, 150);
    font.drawString("H H", 100, 300);
    // A tab, code 1 and byte 0xE9 each draw nothing and advance nothing, as the width check below
    // shows.
    font.drawString("H\tH\x01\xe9", 100, 450);
    const Box plain = litBox(0, 100, gktest::kWidth, 200);
    const Box spaced = litBox(0, 250, gktest::kWidth, 350);
    const Box skipped = litBox(0, 400, gktest::kWidth, 500);

    const float space = font.stringWidth(" ");
    EXPECT_GT(space, 5.0f);
    // The space adds its own advance width and nothing else.
    EXPECT_NEAR(spaced.width() - plain.width(), space, 1.0f);
    EXPECT_EQ(spaced.minX, plain.minX);
    EXPECT_EQ(skipped.minX, plain.minX);
    EXPECT_EQ(skipped.width(), plain.width());
    EXPECT_FLOAT_EQ(font.stringWidth("H\tH\x01\xe9"), font.stringWidth("HH"));
    EXPECT_FLOAT_EQ(font.stringWidth("H H"), font.stringWidth("HH") + space);
    EXPECT_GT(font.getLineHeight(), 30.0f);
}

TEST_F(FontTest, TranslucentTextBlendsAndDrawingStateIsRestored) {
    ofTrueTypeFont font;
    ASSERT_TRUE(font.loadFont("font.ttf", 100));

    // Sets deliberately unusual state before drawing: another texture bound, texturing off,
    // blending off, a ONE/ZERO blend and REPLACE mode. The draw must leave every one of them as
    // found.
    GLuint other = 0;
    glGenTextures(1, &other);
    glBindTexture(GL_TEXTURE_2D, other);
    glDisable(GL_TEXTURE_2D);
    ofDisableAlphaBlending();
    glBlendFunc(GL_ONE, GL_ZERO);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);

    ofSetColor(255, 166, 38, 190);
    font.drawString("I", 200, 300);

    GLint binding = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &binding);
    EXPECT_EQ(static_cast<GLuint>(binding), other);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint source = 0;
    GLint destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(source, GL_ONE);
    EXPECT_EQ(destination, GL_ZERO);
    GLint envMode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &envMode);
    EXPECT_EQ(envMode, GL_REPLACE);
    // Puts the texture environment back to GL's default MODULATE and deletes the texture, so later
    // tests in this window start from the defaults.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDeleteTextures(1, &other);

    // The middle of the stem: the colour at 190/255 over black.
    const Box stem = litBox(150, 150, 300, 300);
    ASSERT_FALSE(stem.empty());
    const ofColor mid = readPixel((stem.minX + stem.maxX) / 2, (stem.minY + stem.maxY) / 2);
    // Each channel is scaled by 190/255: red 255 gives 190, green 166 gives about 124, and blue 38
    // gives about 28.
    EXPECT_NEAR(mid.r, 190, 3);
    EXPECT_NEAR(mid.g, 124, 3);
    EXPECT_NEAR(mid.b, 28, 3);
}

TEST_F(FontTest, ResolutionDefaultsTo96DpiAndLargeSizesLoad) {
    ofTrueTypeFont byDefault;
    ofTrueTypeFont at96;
    ofTrueTypeFont at192;
    // A resolution of 0 must give the same widths as 96 dpi.
    ASSERT_TRUE(byDefault.loadFont("font.ttf", 20, true, false, false, 0.3f, 0));
    ASSERT_TRUE(at96.loadFont("font.ttf", 20, true, false, false, 0.3f, 96));
    ASSERT_TRUE(at192.loadFont("font.ttf", 20, true, false, false, 0.3f, 192));
    EXPECT_FLOAT_EQ(byDefault.stringWidth("Score: 12"), at96.stringWidth("Score: 12"));
    // Hinting rounds each advance to whole pixels, so doubling is not exact.
    EXPECT_NEAR(at192.stringWidth("Score: 12"), 2 * at96.stringWidth("Score: 12"),
                0.05f * at192.stringWidth("Score: 12"));

    // The game's largest size: a 333-pixel em, so capitals about 243 high.
    ofTrueTypeFont huge;
    // 250 pt at 96 dpi is 250 x 96 / 72, about 333 pixels per em, and 0.73 of that is about 243.
    ASSERT_TRUE(huge.loadFont("font.ttf", 250));
    huge.drawString("HE", 200, 450);
    const Box capitals = litBox(0, 0, gktest::kWidth, gktest::kHeight);
    EXPECT_NEAR(capitals.height(), 243, 4);
    // The baseline is row 450, so the capitals end on row 449.
    EXPECT_EQ(capitals.maxY, 449);
}

TEST_F(FontTest, WithoutAntialiasingGlyphsAreSolid) {
    ofTrueTypeFont font;
    // The third argument turns antialiasing off.
    ASSERT_TRUE(font.loadFont("font.ttf", 30, false));
    font.drawString("HAVE", 100, 300);
    const std::vector<unsigned char> frame = gktest::readFrame();
    int lit = 0;
    for (size_t i = 0; i < frame.size(); i += 4) {
        // Only the red channel is checked: every value must be fully off or fully on.
        EXPECT_TRUE(frame[i] == 0 || frame[i] == 255) << "grey edge at " << i / 4;
        lit += frame[i] == 255;
    }
    // More than 200 lit pixels shows the text was drawn at all.
    EXPECT_GT(lit, 200);
}

// One failing case: the file name in the data folder, the bytes to write there, and the reason and
// error code expected in the log.
struct BadFont {
    const char* name;
    const char* bytes; // nullptr: no file at all
    const char* reason;
    int code;
    // Lets gtest print the case by its name.
    friend void PrintTo(const BadFont& file, std::ostream* out) { *out << file.name; }
};

// Built on FontTest, so each case gets the temporary data folder with a good font.ttf.
class BadFontTest : public FontTest, public ::testing::WithParamInterface<BadFont> {};

TEST_P(BadFontTest, LogsTheReasonAndPathAndStaysUnloaded) {
    const BadFont& bad = GetParam();
    if (bad.bytes != nullptr) {
        gktest::writeFile(dir.dataPath(bad.name), bad.bytes);
    }
    ofTrueTypeFont font;
    // Loads a good face first, so the case shows that a failed load also unloads the font held
    // before.
    ASSERT_TRUE(font.loadFont("font.ttf", 20));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(font.loadFont(bad.name, 40));
    // The full path of the file in the data folder, from the root.
    std::ostringstream expected;
    expected << "ofTrueTypeFont::loadFont - " << bad.reason << ": "
             << (std::filesystem::current_path() / "data" / bad.name).string()
             << ": FT_Error = " << bad.code << "\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected.str());
    EXPECT_FALSE(font.isLoaded());
    // An unloaded font measures every string as 0 wide.
    EXPECT_EQ(font.stringWidth("HAVE"), 0.0f);

    // Every string drawn with it logs again and draws nothing.
    testing::internal::CaptureStderr();
    font.drawString("HAVE", 100, 300);
    font.drawString("FUN", 100, 300);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ofTrueTypeFont::drawString - font not loaded\n"
              "ofTrueTypeFont::drawString - font not loaded\n");
    EXPECT_TRUE(litBox(0, 0, gktest::kWidth, gktest::kHeight).empty());
}

// caseName keeps letters and digits only, so "missing.ttf" becomes the case missingttf.
INSTANTIATE_TEST_SUITE_P(Files, BadFontTest,
                         ::testing::Values(BadFont{"missing.ttf", nullptr, "INVALID FILENAME", 1},
                                           BadFont{"empty.ttf", "", "unknown freetype", 2},
                                           BadFont{"garbage.ttf", "not a font at all",
                                                   "unknown freetype", 2}),
                         [](const auto& info) { return gktest::caseName(info.param.name); });

// Overwrites one table of a TrueType file with 0xFF bytes.
void spoilTable(const std::filesystem::path& path, const char* tag) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    in.close();
    // TrueType stores its numbers big-endian.
    const auto read32 = [&](size_t at) {
        return static_cast<size_t>(bytes[at]) << 24 | static_cast<size_t>(bytes[at + 1]) << 16 |
               static_cast<size_t>(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    // The table count is the 16-bit number at offset 4. Each 16-byte table record follows the
    // 12-byte header, with the tag first, the table's offset at +8 and its length at +12.
    const size_t tables = static_cast<size_t>(bytes[4]) << 8 | bytes[5];
    for (size_t i = 0; i < tables; ++i) {
        const size_t record = 12 + 16 * i;
        if (std::memcmp(&bytes[record], tag, 4) == 0) {
            std::fill_n(bytes.begin() + static_cast<long>(read32(record + 8)), read32(record + 12),
                        0xFF);
        }
    }
    // Rewrites the file in place with the spoiled bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

// A font whose load failed, though it held a good one before: every text
// drawn with it logs and nothing is lit.
void expectNotLoaded(ofTrueTypeFont& font) {
    EXPECT_FALSE(font.isLoaded());
    testing::internal::CaptureStderr();
    font.drawString("HAVE", 100, 300);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ofTrueTypeFont::drawString - font not loaded\n");
    EXPECT_TRUE(litBox(0, 0, gktest::kWidth, gktest::kHeight).empty());
}

TEST_F(FontTest, BrokenGlyphsAreLoggedOneByOneAndAFontWithoutAnyIsNotLoaded) {
    // Every glyph outline is overwritten, so each glyph load fails.
    spoilTable(dir.dataPath("font.ttf"), "glyf");
    ofTrueTypeFont font;
    // Loaded by absolute path, so the font is loaded before the failing load below.
    ASSERT_TRUE(font.loadFont(kSystemFont, 20));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(font.loadFont("font.ttf", 20));
    std::istringstream log(testing::internal::GetCapturedStderr());

    std::string line;
    std::string lastCode;
    int glyph = 0;
    // Expects exactly 95 per-glyph lines numbered from 0, each with a non-zero error, and keeps
    // the last code for the final line.
    while (std::getline(log, line) && glyph < 95) {
        const std::string prefix = "ofTrueTypeFont::loadFont - Error with FT_Load_Glyph " +
                                   std::to_string(glyph) + ": FT_Error = ";
        ASSERT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
        lastCode = line.substr(prefix.size());
        EXPECT_NE(lastCode, "0");
        ++glyph;
    }
    EXPECT_EQ(glyph, 95);
    // The load went on to the end, then found no glyph at all.
    EXPECT_EQ(line, "ofTrueTypeFont::loadFont - unknown freetype: " +
                        (std::filesystem::current_path() / "data/font.ttf").string() +
                        ": FT_Error = " + lastCode);
    // Nothing follows the final line.
    EXPECT_FALSE(std::getline(log, line)) << line;
    expectNotLoaded(font);
}

TEST_F(FontTest, TruncatedFileIsNotLoaded) {
    // The game's own face cut in half: FreeType opens it and gives every
    // glyph as an empty one, without an error.
    std::ifstream in(kGameFont, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Writes the first half of the file's bytes as cut.ttf.
    gktest::writeFile(dir.dataPath("cut.ttf"), bytes.substr(0, bytes.size() / 2));

    ofTrueTypeFont font;
    // The good face is loaded first by its absolute path.
    ASSERT_TRUE(font.loadFont(kGameFont, 20));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(font.loadFont("cut.ttf", 40));
    // A single line, with no per-glyph errors before it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ofTrueTypeFont::loadFont - unknown freetype: " +
                  (std::filesystem::current_path() / "data/cut.ttf").string() + ": FT_Error = 8\n");
    expectNotLoaded(font);
}

} // namespace
