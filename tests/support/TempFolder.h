#pragma once

#include <filesystem>
#include <string>

namespace gktest {

// A fresh, empty folder under the system's temporary folder, named after
// `prefix`; it is removed with everything in it when the object goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "gk-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Makes a fresh temporary folder the working directory, holding an empty
// "data/" (the folder the platform reads its files from) unless told not to,
// so that tests running side by side never share a file. The old working
// directory comes back before the folder is removed.
class InTempFolder {
public:
    explicit InTempFolder(bool withDataFolder = true, const std::string& prefix = "gk-test");
    ~InTempFolder();
    InTempFolder(const InTempFolder&) = delete;
    InTempFolder& operator=(const InTempFolder&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }
    std::filesystem::path dataPath(const std::string& name) const { return path() / "data" / name; }
    // A file in the working directory the test started in, which outlives it.
    std::filesystem::path keptPath(const std::string& name) const { return previous_ / name; }

private:
    std::filesystem::path previous_;
    TempFolder folder_;
};

} // namespace gktest
