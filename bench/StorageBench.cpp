// A large profile saved and opened again: the whole table is one enciphered
// line, so this is the cost of every Flush and of every start-up.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"
#include "profile/TXTStorageData.h"

namespace {

using tarnvale::TXTStorageData;
namespace engine = tarnvale::engine;

void BM_TxtStorage10000EntriesSaveAndReopen(benchmark::State& state) {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("tarnvale-storage-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    engine::ApplicationOptions options;
    options.dataDir = dataDir;
    engine::Application::Configure(options);
    // The bundled settings (cipher key and IV) load on first use.
    engine::Settings::Reset();

    for (auto _ : state) {
        {
            TXTStorageData store("bench");
            for (int i = 0; i < 10000; ++i) {
                const std::string key = "heroLevel_" + std::to_string(i);
                switch (i % 4) {
                    case 0: store.SetInt(key, i); break;
                    case 1: store.SetString(key, "abilities:1;2;3 value " + std::to_string(i)); break;
                    case 2: store.SetFloat(key, static_cast<float>(i) / 3.0f); break;
                    default: store.SetBool(key, i % 2 == 0); break;
                }
            }
            store.Flush();
        }
        TXTStorageData reopened("bench");
        benchmark::DoNotOptimize(reopened.GetInt("heroLevel_9996"));
        if (reopened.GetInt("heroLevel_9996") != 9996) {
            state.SkipWithError("profile did not read back");
            break;
        }
        state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(dataDir / "bench.qvtxt"));
        reopened.DestroyFile();
    }
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}
BENCHMARK(BM_TxtStorage10000EntriesSaveAndReopen)->Unit(benchmark::kMillisecond);

}  // namespace
