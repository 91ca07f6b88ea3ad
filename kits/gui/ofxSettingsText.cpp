#include "ofxSettingsText.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Letters and bytes of multi-byte characters start a name; digits, "-", "."
// and ":" may follow. The same rule the XML reader applies.
bool canStartName(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 127 || std::isalpha(byte) || c == '_';
}

bool canContinueName(char c) {
    return canStartName(c) || isDigit(c) || c == '-' || c == '.' || c == ':';
}

} // namespace

int ofxParseSettingsInt(const std::string& text) {
    // Base 10 in the C locale takes exactly white space, a sign and digits;
    // beyond the range of long it saturates, as it then does for int.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

float ofxParseSettingsFloat(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        number += text[i++];
    }
    size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
        number += text[i];
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
            number += text[i];
        }
    }
    if (digits == 0) {
        return 0.0f;
    }
    // An exponent counts only with at least one digit: "2e" reads as 2.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) {
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            number.append(text, i, j - i);
            for (; j < text.size() && isDigit(text[j]); ++j) {
                number += text[j];
            }
        }
    }
    // The text holds only characters of the C locale's number syntax, which
    // is the locale the program runs in.
    const double value = std::strtod(number.c_str(), nullptr);
    if (value > FLT_MAX) {
        return FLT_MAX;
    }
    if (value < -FLT_MAX) {
        return -FLT_MAX;
    }
    return static_cast<float>(value);
}

std::string ofxFormatSettingsFloat(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9f", static_cast<double>(value));
    return text;
}

std::string ofxSettingsElementName(const std::string& label) {
    std::string source = label;
    if (!source.empty() && source.back() == ':') {
        source.pop_back();
    }
    std::string name;
    for (const char c : source) {
        if (c == '#') {
            name += "Number";
        } else if (canContinueName(c)) {
            name += c;
        } else {
            // Blanks, ",", "(", ")", "/" and every other character that an
            // element name cannot hold.
            name += '_';
        }
    }
    if (name.empty() || !canStartName(name[0])) {
        name.insert(name.begin(), '_');
    }
    return name;
}
