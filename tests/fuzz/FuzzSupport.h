#pragma once

// What every fuzz target shares: a quiet log, a scratch folder of the
// process's own, and an engine runtime whose data folder lives in it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace tarnvale::fuzz {

// Bad input is logged by design, so the lines are dropped; with
// TARNVALE_FUZZ_LOG=1 they go to stderr, to see what one input does.
class QuietLog final : public engine::LogSink {
public:
    QuietLog();
    void Write(engine::LogLevel level, std::string_view line) override;

private:
    bool show_ = false;
};

// "<temporary folder>/tarnvale-<name>-fuzz-<pid>", created empty and removed
// with everything in it when the process ends normally.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Replaces the file with exactly these bytes; false when it cannot be written.
bool WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
// Removes every entry of the folder whose name starts with the prefix, so
// what one input leaves behind (set-aside copies, caches) never meets the next.
void RemoveStartingWith(const std::filesystem::path& folder, std::string_view prefix);

// One engine runtime for the whole process: bundled resources, the data
// folder in the scratch folder, the log quiet. Made on first use.
class FuzzRuntime {
public:
    explicit FuzzRuntime(std::string_view name);
    ~FuzzRuntime();

    const std::filesystem::path& DataDir() const { return dataDir_; }
    engine::Runtime& Runtime() { return *runtime_; }
    // A fresh runtime on the same data folder: class-level state (tables read
    // once per run, managers) starts over.
    void Restart();

private:
    engine::RuntimeOptions Options();

    QuietLog log_;
    ScratchFolder scratch_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Runtime> runtime_;
};

inline std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }
inline std::string_view Text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Stops the process with a message, for a broken property of the code under
// test (as a crash would: the fuzzer keeps the input).
[[noreturn]] void Fail(std::string_view what);

}  // namespace tarnvale::fuzz
