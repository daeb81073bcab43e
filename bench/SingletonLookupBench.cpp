// Asking for a manager that is not in the scene (target: under 0.2 us in a
// 2,000-object scene).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace {

using namespace tarnvale;

class MissingManager final : public SingletonComponent<MissingManager> {};
class PresentManager final : public SingletonComponent<PresentManager> {};
class Filler final : public engine::Component {};

// 2,000 objects of two components each, started.
struct ManagerScene {
    ManagerScene() : bench("bench-singleton") {
        for (int i = 0; i < 2000; ++i) {
            engine::GameObject& o = engine::GameObject::Create("O" + std::to_string(i));
            o.AddComponent<Filler>();
            o.AddComponent<Filler>();
        }
        bench.runtime->RunFrame();
    }
    bench::BenchRuntime bench;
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
