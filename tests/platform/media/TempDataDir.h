#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace gktest {

// Runs a test inside a fresh temporary folder holding an empty "data/", the
// folder the platform reads its files from; the old working directory comes
// back and the folder is removed afterwards.
class TempDataDir {
public:
    TempDataDir() {
        previous_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "gk-media-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        root_ = pattern;
        std::filesystem::create_directory(root_ / "data");
        std::filesystem::current_path(root_);
    }
    ~TempDataDir() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    std::filesystem::path dataPath(const std::string& name) const { return root_ / "data" / name; }
    // A file in the working directory the test started in, which outlives it.
    std::filesystem::path keptPath(const std::string& name) const { return previous_ / name; }

    void writeFile(const std::string& name, const std::string& bytes) const {
        std::ofstream out(dataPath(name), std::ios::binary);
        out << bytes;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

} // namespace gktest
