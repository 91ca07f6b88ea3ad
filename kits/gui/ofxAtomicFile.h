#pragma once

#include <string>

// Replaces the file at `path` with `bytes` so that the file is at any moment
// either the old content or the whole new one: the bytes go to a new file in
// the same folder (the temporary file below), are synced to disk, and that
// file is renamed over the old one, with the old one's owner and mode. A
// symbolic link at `path` is kept and the file it points to replaced.
//
// Where that cannot be done, because the folder takes no new file, the file
// has other names (hard links), or its owner cannot be given to a new file,
// the file is written in place. An existing file that may not be written is
// not replaced. On failure false is returned and no temporary file is left
// behind; one left by a save that was cut short is removed by the next.
bool ofxWriteFileAtomically(const std::string& path, const std::string& bytes);

// The one name the new content is written to before it replaces the file.
std::string ofxTemporaryFileFor(const std::string& path);
