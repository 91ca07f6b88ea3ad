// gk_screen_check <check> <png>...: tells whether any of the screenshots
// shows what <check> names, by the colours the game draws with; prints the
// first one that does and exits 0, or exits 1 when none does.
//
// Checks: start (the "HAVE FUN" box with its dots), game-over (the "NICE TRY"
// box with all three miss marks lit), silhouette, pair (the announced
// coordinate pair), banner-saved, banner-missed, banner (either),
// marks-0 .. marks-3 (exactly that many miss marks lit). Checks joined by
// "+" must all hold in the same screenshot.
#include "GameScreenColours.h"

#include <FreeImage.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

class Shot {
public:
    bool load(const std::string& path) {
        FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str());
        if (loaded == nullptr) {
            return false;
        }
        FIBITMAP* rgb = FreeImage_ConvertTo24Bits(loaded);
        FreeImage_Unload(loaded);
        width = static_cast<int>(FreeImage_GetWidth(rgb));
        height = static_cast<int>(FreeImage_GetHeight(rgb));
        pixels.resize(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            const BYTE* line = FreeImage_GetScanLine(rgb, height - 1 - y);
            for (int x = 0; x < width; ++x) {
                pixels[static_cast<size_t>(y) * width + x] =
                    ofColor(line[x * 3 + FI_RGBA_RED], line[x * 3 + FI_RGBA_GREEN],
                            line[x * 3 + FI_RGBA_BLUE]);
            }
        }
        FreeImage_Unload(rgb);
        return true;
    }

    const ofColor& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int count(int left, int top, int right, int bottom,
              const std::function<bool(const ofColor&)>& match) const {
        int n = 0;
        for (int y = top; y < bottom && y < height; ++y) {
            for (int x = left; x < right && x < width; ++x) {
                n += match(at(x, y)) ? 1 : 0;
            }
        }
        return n;
    }

    // Leftmost column in the rows [top, bottom) with a matching pixel, or -1.
    int leftmost(int left, int top, int right, int bottom,
                 const std::function<bool(const ofColor&)>& match) const {
        for (int x = left; x < right && x < width; ++x) {
            for (int y = top; y < bottom && y < height; ++y) {
                if (match(at(x, y))) {
                    return x;
                }
            }
        }
        return -1;
    }

    int width = 0;
    int height = 0;

private:
    std::vector<ofColor> pixels;
};

using gamescreen::brightWhite;
using gamescreen::pairOrange;
using gamescreen::silhouetteBlue;
using gamescreen::textGreen;

bool boxWhite(const ofColor& c) {
    return c.r > 215 && c.g > 215 && c.b > 215;
}
// The banner pictures' own colours.
bool bannerRed(const ofColor& c) {
    return c.r > 200 && c.g < 90 && c.b < 90;
}
bool bannerGreen(const ofColor& c) {
    return c.r < 90 && c.g > 150 && c.b < 110;
}

int litMarks(const Shot& s) {
    int lit = 0;
    for (int left : gamescreen::kMarkLeft) {
        const int bright = s.count(left, gamescreen::kMarkTop, left + gamescreen::kMarkWidth,
                                   gamescreen::kMarkBottom, brightWhite);
        lit += bright > gamescreen::kLitMarkPixels ? 1 : 0;
    }
    return lit;
}

// The message box with its two dots and its dark green texts; `restart`
// tells the game-over texts from the start texts by where the last line
// begins ("the dots to restart" at x 325, "the dots to start" at x 340).
bool messageBox(const Shot& s, bool restart) {
    if (s.count(312, 300, 712, 550, textGreen) < 1500) {
        return false;
    }
    for (int dotX : {367, 661}) {
        if (s.count(dotX - 10, 238, dotX + 10, 258, boxWhite) < 350) {
            return false;
        }
    }
    const int lineStart = s.leftmost(312, 452, 712, 492, textGreen);
    return restart ? (lineStart >= 0 && lineStart < 334) : lineStart >= 334;
}

bool check(const std::string& name, const Shot& s) {
    const size_t plus = name.find('+');
    if (plus != std::string::npos) {
        return check(name.substr(0, plus), s) && check(name.substr(plus + 1), s);
    }
    if (name == "start") {
        return messageBox(s, false) && litMarks(s) == 0;
    }
    if (name == "game-over") {
        return messageBox(s, true) && litMarks(s) == 3;
    }
    if (name == "silhouette") {
        return s.count(0, 80, s.width, s.height, silhouetteBlue) > 3000;
    }
    if (name == "pair") {
        return s.count(100, 200, 1000, 460, pairOrange) > 5000;
    }
    if (name == "banner-missed") {
        return s.count(362, 0, 662, 100, bannerRed) > 5000;
    }
    if (name == "banner-saved") {
        return s.count(362, 0, 662, 100, bannerGreen) > 5000;
    }
    if (name == "banner") {
        return check("banner-missed", s) || check("banner-saved", s);
    }
    if (name.rfind("marks-", 0) == 0) {
        return litMarks(s) == std::stoi(name.substr(6));
    }
    std::fprintf(stderr, "gk_screen_check: unknown check %s\n", name.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: gk_screen_check <check> <png>...\n");
        return 2;
    }
    const std::string name = argv[1];
    for (int i = 2; i < argc; ++i) {
        Shot shot;
        if (!shot.load(argv[i])) {
            std::fprintf(stderr, "gk_screen_check: cannot read %s\n", argv[i]);
            continue;
        }
        if (check(name, shot)) {
            std::printf("%s: %s\n", name.c_str(), argv[i]);
            return 0;
        }
    }
    std::printf("%s: not seen\n", name.c_str());
    return 1;
}
