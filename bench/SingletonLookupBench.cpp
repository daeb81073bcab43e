// Asking for a manager that is not in the scene (target: under 0.2 us in a
// 2,000-object scene).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace {

using namespace tarnvale;

class MissingManager final : public SingletonComponent<MissingManager> {};
class PresentManager final : public SingletonComponent<PresentManager> {};
class Filler final : public engine::Component {};

struct ManagerScene {
    ManagerScene() {
        dir = std::filesystem::temp_directory_path() / ("tarnvale-bench-singleton-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::RuntimeOptions options;
        options.dataDir = dir;
        options.logSink = &log;
        runtime = std::make_unique<engine::Runtime>(options);
        for (int i = 0; i < 2000; ++i) {
            engine::GameObject& o = engine::GameObject::Create("O" + std::to_string(i));
            o.AddComponent<Filler>();
            o.AddComponent<Filler>();
        }
        runtime->RunFrame();
    }
    ~ManagerScene() {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    engine::CaptureLogSink log;
    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
};

// The quiet look-up (no log line, no creation): what game code does when a
// manager is optional.
void BM_MissingManagerLookupIn2000Objects(benchmark::State& state) {
    ManagerScene scene;
    for (auto _ : state) {
        bool exists = MissingManager::IsInstanceExist();
        benchmark::DoNotOptimize(exists);
    }
}
BENCHMARK(BM_MissingManagerLookupIn2000Objects)->Unit(benchmark::kMicrosecond);

void BM_PresentManagerLookupIn2000Objects(benchmark::State& state) {
    ManagerScene scene;
    engine::GameObject::Create("Managers").AddComponent<PresentManager>();
    for (auto _ : state) {
        PresentManager* manager = PresentManager::Instance();
        benchmark::DoNotOptimize(manager);
    }
}
BENCHMARK(BM_PresentManagerLookupIn2000Objects)->Unit(benchmark::kNanosecond);

}  // namespace
