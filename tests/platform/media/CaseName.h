#pragma once

#include <cctype>
#include <string>

namespace gktest {

// A test case name made from a file name: its letters and digits only.
inline std::string caseName(const char* fileName) {
    std::string out;
    for (const char* c = fileName; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            out += *c;
        }
    }
    return out;
}

} // namespace gktest
