/*
 * Gives the fuzz targets a working engine in a throwaway folder and a way to stop when a check
 * fails. A FuzzRuntime first makes its ScratchFolder, then the data folder inside it, then an
 * engine runtime that logs to the QuietLog it owns. The runtime depends on those members, so it
 * has to be destroyed before them. Fail aborts without running destructors, so the scratch folder
 * stays on disk after a broken property.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace tarnvale::fuzz {

QuietLog::QuietLog() {
    const char* show = std::getenv("TARNVALE_FUZZ_LOG");
    show_ = show != nullptr && std::string_view(show) == "1";
}

void QuietLog::Write(engine::LogLevel level, std::string_view line) {
    if (show_) {
        std::fprintf(stderr, "[%s] %.*s\n", engine::Log::LevelName(level), static_cast<int>(line.size()), line.data());
    }
}

ScratchFolder::ScratchFolder(std::string_view name) {
    std::error_code ec;
    path_ = std::filesystem::temp_directory_path(ec) /
            ("tarnvale-" + std::string(name) + "-fuzz-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an aborted run may already have this name; it is
    // emptied first.
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_, ec);
    if (ec) Fail("cannot create the scratch folder " + path_.string() + ": " + ec.message());
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A buffered write can fail as late as the flush, so the result is taken after it.
    return static_cast<bool>(out.flush());
}

void RemoveStartingWith(const std::filesystem::path& folder, std::string_view prefix) {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->path().filename().string().starts_with(prefix)) {
            std::error_code ignored;
            std::filesystem::remove_all(it->path(), ignored);
        }
    }
}

FuzzRuntime::FuzzRuntime(std::string_view name) : scratch_(name), dataDir_(scratch_.Path() / "data") {
    std::filesystem::create_directories(dataDir_);
    runtime_ = std::make_unique<engine::Runtime>(Options());
}

engine::RuntimeOptions FuzzRuntime::Options() {
    engine::RuntimeOptions options;
    options.dataDir = dataDir_;
    options.logSink = &log_;
    return options;
}

void FuzzRuntime::Restart() {
    // The old runtime is destroyed before the new one is built; the assignment alone would have
    // both alive on one data folder for a moment.
    runtime_.reset();
    runtime_ = std::make_unique<engine::Runtime>(Options());
}

// The runtime goes before the folder it writes to.
FuzzRuntime::~FuzzRuntime() { runtime_.reset(); }

void Fail(std::string_view what) {
    std::fprintf(stderr, "fuzz target property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace tarnvale::fuzz
