#pragma once

#include <string>

// Replaces the file at `path` with `bytes` so that the file is at any moment
// either the old content or the whole new one: the bytes go to a new file in
// the same folder, are synced to disk, and that file is renamed over the old
// one. A symbolic link at `path` is kept and the file it points to replaced.
// An existing file that may not be written is not replaced. On failure the
// old file is untouched, no temporary file is left behind, and false is
// returned.
bool ofxWriteFileAtomically(const std::string& path, const std::string& bytes);
