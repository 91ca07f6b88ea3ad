#pragma once

#include <cstdint>
#include <string>

// Relative names are looked up in the data folder "data/" under the working
// directory; absolute paths are used as they are. With `absolute`, a relative
// name comes back as the full path from the root (left relative should the
// working directory be unknown).
std::string ofToDataPath(const std::string& name, bool absolute = false);

// The elapsed-time clock: milliseconds and seconds since the last reset (the
// run function resets it before the set-up hook).
uint64_t ofGetElapsedTimeMillis();
float ofGetElapsedTimef();
void ofResetElapsedTimeCounter();

// The system's millisecond tick, used to seed the random generator.
uint64_t ofGetSystemTimeMillis();

// The frame counter: frames drawn so far. The main loop counts each swap;
// kits use it to tell whether they were drawn this frame or the last.
uint64_t ofGetFrameNum();
void ofIncrementFrameNum();
