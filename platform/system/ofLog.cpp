/*
 * Filters messages against one process-wide level and writes each as a printf-formatted line,
 * flushed at once.
 */
#include "ofLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {
ofLogLevel currentLevel = OF_LOG_NOTICE;
}

void ofSetLogLevel(ofLogLevel level) {
    currentLevel = level;
}

ofLogLevel ofGetLogLevel() {
    return currentLevel;
}

void ofLog(ofLogLevel level, const char* format, ...) {
    // OF_LOG_SILENT and anything above it is never printed, even at verbose level.
    if (level < currentLevel || level >= OF_LOG_SILENT) {
        return;
    }
    va_list args;
    va_start(args, format);
    // Measuring consumes a va_list, so the first pass works on a copy.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) {
        // size()+1 covers the terminator std::string keeps after its characters.
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);

    std::FILE* stream = level >= OF_LOG_ERROR ? stderr : stdout;
    std::fputs(text.c_str(), stream);
    if (text.empty() || text.back() != '\n') {
        std::fputc('\n', stream);
    }
    std::fflush(stream);
}
