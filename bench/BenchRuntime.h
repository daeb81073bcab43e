/*
 * Gives a benchmark an engine runtime for as long as the object lives, with a data folder named by
 * label and process id; the caller's own data folder and log sink are overwritten.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace tarnvale::bench {

// A runtime with its own scratch data folder and a quiet log.
struct BenchRuntime {
    explicit BenchRuntime(const std::string& label = "bench", engine::RuntimeOptions options = {}) {
        dir = std::filesystem::temp_directory_path() / ("tarnvale-" + label + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        options.dataDir = dir;
        options.logSink = &log;
        runtime = std::make_unique<engine::Runtime>(options);
    }
    ~BenchRuntime() {
        // The runtime goes before its folder is removed and before `log`, which it was given by
        // address.
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    BenchRuntime(const BenchRuntime&) = delete;
    BenchRuntime& operator=(const BenchRuntime&) = delete;

    engine::CaptureLogSink log;
    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace tarnvale::bench
