/*
 * Builds a folder name from the label and the running test, lets mkdtemp create it, and deletes
 * the tree in the destructor. A failure is reported to GoogleTest and leaves path_ empty, which
 * the destructor takes as nothing to remove.
 */
#include "tests/support/TempDirectory.h"

#include <stdlib.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <gtest/gtest.h>

namespace tarnvale::test {
namespace {

// Long enough to tell cases apart by eye; a folder name has 255 bytes at most.
constexpr std::size_t kMaxNameInFolder = 100;

std::string CurrentTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (info == nullptr) return "outside-a-test";
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have a '/' in their names, which would split the folder name into nested
    // paths.
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '.' && ch != '-') ch = '_';
    }
    if (name.size() > kMaxNameInFolder) name.resize(kMaxNameInFolder);
    return name;
}

}  // namespace

TempDirectory::TempDirectory(const std::string& label) {
    std::error_code error;
    const auto base = std::filesystem::temp_directory_path(error);
    if (error) {
        ADD_FAILURE() << "no system temporary folder: " << error.message();
        return;
    }
    // mkdtemp writes the unique suffix over the six X's in place, so pattern holds the real path
    // afterwards.
    std::string pattern = (base / ("tarnvale-" + label + "-" + CurrentTestName() + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder from " << pattern << ": " << std::strerror(errno);
        return;
    }
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    if (path_.empty()) return;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tarnvale::test
