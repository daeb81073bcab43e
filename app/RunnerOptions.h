#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarnvale::app {

struct RunnerOptions {
    static constexpr int kDefaultFrames = 600;  // ten seconds at the default frame step

    int frames = kDefaultFrames;
    std::optional<float> seconds;  // when set, replaces the frame count
    std::filesystem::path dataDir;
    std::filesystem::path resourcesRoot;
    std::uint32_t seed = 0;
    std::filesystem::path inputFile;
    std::string scene;      // when set, the first scene instead of the game's
    bool android = false;   // the device behaves as an Android one
    bool realTime = false;  // frames wait for the wall clock, so network peers answer in game time
    bool help = false;
    bool listComponents = false;  // print the registered types and exit
    bool listObjects = false;     // log the scenes' objects after the run
};

// The outcome of reading the command line: options, or a message saying
// what was wrong.
struct ParseResult {
    RunnerOptions options;
    std::string error;
    bool Ok() const { return error.empty(); }
};

ParseResult ParseArguments(const std::vector<std::string>& args, const std::filesystem::path& defaultResources);

std::string HelpText();

}  // namespace tarnvale::app
