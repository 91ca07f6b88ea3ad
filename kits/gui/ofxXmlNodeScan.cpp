/*
 * Walks one XML node of a text buffer as TinyXML would read it, without building anything. It
 * reports where the node ends, which bare ampersands it passed as text, and whether the text must
 * not be handed on. Nested elements are followed with a depth counter rather than recursion. A
 * syntax stop throws Broken with its position and a refusal throws Refused; scan catches both and
 * turns them into the result. A refusal comes from nesting beyond the depth limit or from a
 * multi-byte character cut off by the end of the text.
 */
#include "ofxXmlNodeScan.h"

#include <tinyxml.h>

#include <cctype>
#include <cstring>
#include <strings.h>

namespace {

// The scan follows TinyXML's reader step by step; where TinyXML would fail,
// the scan stops, and what it has not followed is not handed to TinyXML.
class Scanner {
public:
    Scanner(const char* text, size_t size, int depthLimit)
        : text(text), limit(size + 1), depthLimit(depthLimit) {}

    // A Broken stop ends the node at its position, and a refusal ends it at the end of the text.
    // Either way the end is capped at size.
    ofxXmlNodeScan scan(size_t begin) {
        ofxXmlNodeScan result;
        // The entity reader appends to the result through this pointer, so it must be set before
        // parsing starts.
        found = &result.looseAmpersands;
        size_t i = begin;
        try {
            i = node(i);
        } catch (const Broken& broken) {
            i = broken.at;
        } catch (const Refused&) {
            result.refused = true;
            i = limit - 1;
        }
        result.end = i < limit - 1 ? i : limit - 1;
        return result;
    }

private:
    struct Broken {
        size_t at;
    };
    struct Refused {};

    // The text ends at its first zero byte; the byte after it is the line
    // end the reader adds.
    char at(size_t i) const { return i < limit ? text[i] : '\0'; }
    unsigned char byteAt(size_t i) const { return static_cast<unsigned char>(at(i)); }

    bool startsWith(size_t i, const char* s, bool ignoreCase = false) const {
        // A zero byte ends the comparison, so a match never reaches past the text. With ignoreCase
        // the text is lowered, so `s` must already be lower case.
        const size_t n = std::strlen(s);
        for (size_t k = 0; k < n; ++k) {
            const char c = at(i + k);
            if (c == '\0') {
                return false;
            }
            if (ignoreCase ? std::tolower(static_cast<unsigned char>(c)) != s[k] : c != s[k]) {
                return false;
            }
        }
        return true;
    }

    static bool isSpace(char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0 || c == '\n' || c == '\r';
    }
    static bool isNameStart(unsigned char c) { return c >= 127 || std::isalpha(c) || c == '_'; }
    static bool isNameChar(unsigned char c) {
        return c >= 127 || std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':';
    }

    // White space, and the byte-order marks TinyXML steps over with it.
    size_t skipSpace(size_t i) const {
        for (;;) {
            // Each byte-order mark is skipped as a whole, however often marks and white space
            // alternate.
            if (byteAt(i) == 0xEF &&
                ((byteAt(i + 1) == 0xBB && byteAt(i + 2) == 0xBF) ||
                 (byteAt(i + 1) == 0xBF && (byteAt(i + 2) == 0xBE || byteAt(i + 2) == 0xBF)))) {
                i += 3;
            } else if (at(i) != '\0' && isSpace(at(i))) {
                ++i;
            } else {
                return i;
            }
        }
    }

    size_t name(size_t i) const {
        // A name must start with a letter, an underscore or a byte of 127 or above; an empty name
        // stops the scan at that position.
        if (!isNameStart(byteAt(i))) {
            throw Broken{i};
        }
        while (at(i) != '\0' && isNameChar(byteAt(i))) {
            ++i;
        }
        return i;
    }

    // One character of text or of a quoted value: an entity, a byte, or a
    // multi-byte character taken whole by the length its first byte gives.
    size_t character(size_t i) {
        // The table gives the character length for each lead byte. A length of 1 is a plain byte,
        // and one below 1 is a byte that cannot start a character, which stops the scan.
        const int length = TiXmlBase::utf8ByteTable[byteAt(i)];
        if (length == 1) {
            return at(i) == '&' ? entity(i) : i + 1;
        }
        if (length < 1) {
            throw Broken{i};
        }
        for (int k = 1; k < length; ++k) {
            // TinyXML would step over the end of the text and read on.
            if (at(i + static_cast<size_t>(k)) == '\0') {
                throw Refused{};
            }
        }
        return i + static_cast<size_t>(length);
    }

    size_t entity(size_t i) {
        // Numeric references are `&#` followed by decimal digits, or by `x` and hex digits, and
        // ended by `;`. For `&#x41;` at i, digits are read from i + 3 and i + 6 is returned.
        if (at(i + 1) == '#' && at(i + 2) != '\0') {
            const bool hex = at(i + 2) == 'x';
            size_t j = i + (hex ? 3 : 2);
            if (hex && at(j) == '\0') {
                throw Broken{i};
            }
            while (hex ? std::isxdigit(byteAt(j)) != 0 : (at(j) >= '0' && at(j) <= '9')) {
                ++j;
            }
            if (at(j) != ';') {
                throw Broken{i};
            }
            return j + 1;
        }
        // Otherwise only the five predefined entities are taken whole. Any other `&` is recorded
        // as loose and read as a single byte of text.
        for (const char* known : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"}) {
            if (startsWith(i, known)) {
                return i + std::strlen(known);
            }
        }
        found->push_back(i);
        return i + 1;
    }

    size_t attribute(size_t i) {
        // An attribute is a name, optional space, `=`, optional space, then a value. A quoted
        // value runs to the matching quote, and its characters go through character so that
        // entities inside are checked. An unquoted value ends at space, `/` or `>` and may hold no
        // quote.
        i = skipSpace(name(skipSpace(i)));
        if (at(i) != '=') {
            throw Broken{i};
        }
        i = skipSpace(i + 1);
        const char quote = at(i);
        if (quote == '"' || quote == '\'') {
            ++i;
            while (at(i) != '\0' && at(i) != quote) {
                i = character(i);
            }
            if (at(i) == '\0') {
                throw Broken{i};
            }
            return i + 1;
        }
        while (at(i) != '\0' && !isSpace(at(i)) && at(i) != '/' && at(i) != '>') {
            if (at(i) == '"' || at(i) == '\'') {
                throw Broken{i};
            }
            ++i;
        }
        if (at(i) == '\0') {
            throw Broken{i};
        }
        return i;
    }

    size_t declaration(size_t i) {
        // Steps past `<?xml`. The declaration runs to the first `>`: version, encoding and
        // standalone are read as attributes, and any other word is stepped over.
        i += 5;
        while (at(i) != '\0') {
            if (at(i) == '>') {
                return i + 1;
            }
            i = skipSpace(i);
            if (startsWith(i, "version", true) || startsWith(i, "encoding", true) ||
                startsWith(i, "standalone", true)) {
                i = attribute(i);
            } else {
                while (at(i) != '\0' && at(i) != '>' && !isSpace(at(i))) {
                    ++i;
                }
            }
        }
        throw Broken{i};
    }

    size_t through(size_t i, const char* ending) const {
        // Returns the position just past the first occurrence of `ending`; if the text ends first,
        // the scan stops at the end.
        while (at(i) != '\0' && !startsWith(i, ending)) {
            ++i;
        }
        if (at(i) == '\0') {
            throw Broken{i};
        }
        return i + std::strlen(ending);
    }

    // A start tag; sets `opened` when content follows.
    size_t startTag(size_t i, bool& opened) {
        // i + 1 steps past `<`. Attributes are read until `/>` closes an empty element or `>`
        // opens its content.
        i = name(i + 1);
        for (;;) {
            i = skipSpace(i);
            if (at(i) == '\0') {
                throw Broken{i};
            }
            if (at(i) == '/') {
                if (at(i + 1) != '>') {
                    throw Broken{i};
                }
                opened = false;
                return i + 2;
            }
            if (at(i) == '>') {
                opened = true;
                return i + 1;
            }
            i = attribute(i);
        }
    }

    // A node other than text; `opened` is set for an element with content.
    size_t nonText(size_t i, bool& opened) {
        opened = false;
        // The declaration, comment and CDATA forms must be tested before the general `<!` case,
        // which would otherwise read them only up to the first `>`. A `<` followed by a byte that
        // cannot start a name is also skipped up to `>`.
        if (startsWith(i, "<?xml", true)) {
            return declaration(i);
        }
        if (startsWith(i, "<!--")) {
            return through(i + 4, "-->");
        }
        if (startsWith(i, "<![CDATA[")) {
            return through(i + 9, "]]>");
        }
        if (startsWith(i, "<!") || !isNameStart(byteAt(i + 1))) {
            return through(i + 1, ">");
        }
        return startTag(i, opened);
    }

    size_t node(size_t i) {
        bool opened = false;
        i = nonText(i, opened);
        if (!opened) {
            return i;
        }
        // The outer element counts as depth 1, so a limit below 1 refuses any element that has
        // content.
        int depth = 1;
        if (depth > depthLimit) {
            throw Refused{};
        }
        for (;;) {
            // The content of the innermost open element.
            size_t withSpace = i;
            i = skipSpace(i);
            // Reaching the end while an element is still open stops the scan at the end of the
            // text.
            if (at(i) == '\0') {
                throw Broken{i};
            }
            if (at(i) != '<') {
                // Text keeps its leading white space.
                i = withSpace;
                while (at(i) != '\0' && at(i) != '<') {
                    i = character(i);
                }
                continue;
            }
            // A well-formed closing tag closes the innermost element; its name is read but not
            // compared with the opening tag. Closing depth 1 ends the node.
            if (startsWith(i, "</")) {
                i = skipSpace(name(i + 2));
                if (at(i) != '>') {
                    throw Broken{i};
                }
                ++i;
                if (--depth == 0) {
                    return i;
                }
                continue;
            }
            // Comments, declarations and empty elements leave the depth unchanged. An element with
            // content goes one level deeper: with a limit of 2, `<a><b><c>` is refused at `<c>`.
            i = nonText(i, opened);
            if (opened && ++depth > depthLimit) {
                throw Refused{};
            }
        }
    }

    const char* text;
    // Set to size + 1: positions up to and including size are read from the buffer, and later ones
    // read as zero.
    size_t limit;
    int depthLimit;
    std::vector<size_t>* found = nullptr;
};

} // namespace

// A new scanner is built for each call, so no position or found-list pointer carries over from one
// scan to the next.
ofxXmlNodeScan ofxScanXmlNode(const char* text, size_t size, size_t begin, int depthLimit) {
    return Scanner(text, size, depthLimit).scan(begin);
}
