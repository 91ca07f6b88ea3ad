#pragma once

#include <string>

// The value texts of the settings file.

// Leading white space, an optional sign, then decimal digits up to the first
// other character; no digits give 0. Values beyond the int range saturate.
int ofxParseSettingsInt(const std::string& text);

// A leading decimal number (sign, digits, point, digits, exponent); no number
// gives 0. Values beyond the float range saturate at the largest float.
float ofxParseSettingsFloat(const std::string& text);

// The float widened to double with exactly nine digits after the point, so
// the text reads back to the same float for every value the panel can set.
std::string ofxFormatSettingsFloat(float value);

// The element name a control's label is stored under: blanks, ",", "(", ")"
// and "/" become "_", a trailing ":" is dropped, "#" reads as "Number", and
// anything else that cannot stand in an element name becomes "_".
std::string ofxSettingsElementName(const std::string& label);
