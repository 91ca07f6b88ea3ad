#include "ofxAtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// The permissions a newly created file would get.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes through a symbolic link instead of replacing the link itself.
std::string resolveLink(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        return path;
    }
    return resolved;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes over the file's own bytes: its owner, mode and links stay, but a
// save cut short leaves it part old, part new.
bool writeInPlace(const std::string& target, const std::string& bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return false;
    }
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && writeAll(fd, bytes) &&
              ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return ok;
}

} // namespace

std::string ofxTemporaryFileFor(const std::string& path) {
    return path + ".saving";
}

bool ofxWriteFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string target = resolveLink(path);
    // Renaming would replace even a write-protected file; such a file is
    // one that cannot be written, and stays.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        return false;
    }
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        return false;
    }
    // Replacing a file with other names would part it from them.
    if (exists && old.st_nlink > 1) {
        return writeInPlace(target, bytes);
    }

    // One fixed name, so that a save cut short leaves one temporary file at
    // most, which the next save removes. Whatever stands at that name, even
    // a symbolic link planted there, is removed and never followed.
    const std::string temporary = ofxTemporaryFileFor(target);
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        // A leftover that cannot go: the folder takes no change, but the
        // file itself may still be written.
        return exists && writeInPlace(target, bytes);
    }
    const mode_t mode = exists ? (old.st_mode & 07777) : newFileMode();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          mode & 0777);
    if (fd < 0) {
        // A folder that takes no new file may still let the file be written.
        const bool refused = errno == EACCES || errno == EPERM || errno == EROFS;
        return exists && refused && writeInPlace(target, bytes);
    }
    // The new file keeps the old one's owner; where it cannot, the old file
    // is written in place instead, which keeps it.
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return writeInPlace(target, bytes);
    }
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folderOf(target));
    return true;
}
