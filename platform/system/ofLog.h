#pragma once

// The platform's logger: five levels, one line per message. Verbose, notice
// and warning lines go to standard output, error and fatal lines to standard
// error. Messages below the current level are dropped.

enum ofLogLevel {
    OF_LOG_VERBOSE = 0,
    OF_LOG_NOTICE,
    OF_LOG_WARNING,
    OF_LOG_ERROR,
    OF_LOG_FATAL_ERROR,
    OF_LOG_SILENT,
};

void ofSetLogLevel(ofLogLevel level);
ofLogLevel ofGetLogLevel();

// printf-style; the formatted text is printed as it stands, followed by a line
// end unless it already ends with one.
void ofLog(ofLogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
