// The first stage as a player meets it, run by the headless runner: the boot,
// the menu, stage 1-1 from the map to its win and back to the menu, on the
// bundled script. Target: the whole run takes under a tenth of its virtual time.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#ifndef TARNVALE_RUNNER
#error "TARNVALE_RUNNER must name the built runner"
#endif
#ifndef TARNVALE_BENCH_DATA_ROOT
#error "TARNVALE_BENCH_DATA_ROOT must name the bundled data folder"
#endif

namespace {

// Virtual seconds the script needs: the menu, the stage and the way back.
constexpr double kFirstStageRunSeconds = 175.0;

struct FirstStageRunResult {
    bool ok = false;
    std::string output;
};

// One run in a fresh data folder, its output kept to check that it won.
FirstStageRunResult FirstStageRunOnce(const std::filesystem::path& dataDir) {
    const std::string script = std::string(TARNVALE_BENCH_DATA_ROOT) + "/input/FirstStage.txt";
    const std::string command = std::string("'") + TARNVALE_RUNNER + "' --seed 1 --seconds " +
                                std::to_string(static_cast<int>(kFirstStageRunSeconds)) + " --input '" + script +
                                "' --data-dir '" + dataDir.string() + "' 2>&1";
    FirstStageRunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = ::pclose(pipe);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

void BM_FirstStageScriptedRun(benchmark::State& state) {
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("tarnvale-bench-first-stage-" + std::to_string(::getpid()));
    double wall = 0;
    int run = 0;
    for (auto _ : state) {
        const std::filesystem::path dir = base / std::to_string(run++);
        std::filesystem::create_directories(dir);
        const auto start = std::chrono::steady_clock::now();
        const FirstStageRunResult result = FirstStageRunOnce(dir);
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        if (!result.ok || result.output.find("GameWined() stage E1_S1_N") == std::string::npos) {
            state.SkipWithError("the scripted run did not win 1-1");
            break;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
    state.counters["virtual_seconds"] = kFirstStageRunSeconds;
    state.counters["wall_share_of_virtual"] = wall / kFirstStageRunSeconds;
    state.counters["within_target"] = wall < kFirstStageRunSeconds / 10 ? 1 : 0;
}
BENCHMARK(BM_FirstStageScriptedRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
