#pragma once

#include <filesystem>
#include <string>

namespace tarnvale::test {

// A fresh empty folder under the system's temporary folder, removed with
// everything in it by the destructor. mkdtemp makes the name unique, so
// parallel test processes and repeated cases never share a folder; the
// label and the running test's name in it say whose a leftover one is
// ("tarnvale-files-FilesTest.WriteAtomic-a1B2c3").
class TempDirectory {
public:
    explicit TempDirectory(const std::string& label = "tmp");
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    // Empty (and the test failed) when the folder could not be made.
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace tarnvale::test
