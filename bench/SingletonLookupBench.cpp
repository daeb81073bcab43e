// Asking for a manager that is not in the scene (target: under 0.2 us in a
// 2,000-object scene, also while enemies spawn and die every frame), and the
// navigation frame's grid look-up, which must not walk the scene then.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/Grid.h"
#include "platform/nav/NavGrid.h"

namespace {

using namespace tarnvale;

class MissingManager final : public SingletonComponent<MissingManager> {};
class PresentManager final : public SingletonComponent<PresentManager> {};
class Filler final : public engine::Component {};
class Trooper final : public engine::Component {};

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

// A wave's churn: ten enemies made and ten destroyed a frame.
struct Wave {
    void Turn(bench::BenchRuntime& bench) {
        for (int i = 0; i < 10; ++i) {
            engine::GameObject& enemy = engine::GameObject::Create("Enemy");
            enemy.AddComponent<Trooper>();
            enemy.AddComponent<Filler>();
            alive.emplace_back(enemy);
        }
        for (int i = 0; i < 10 && alive.size() > 30; ++i) {
            engine::Destroy(alive.front().Get());
            alive.pop_front();
        }
        bench.runtime->RunFrame();
    }
    std::deque<engine::Ref<engine::GameObject>> alive;
};

// Only the look-up is timed; the frame and the churn around it are not.
void BM_MissingManagerLookupWhile10EnemiesSpawnAFrame(benchmark::State& state) {
    ManagerScene scene;
    Wave wave;
    for (auto _ : state) {
        wave.Turn(scene.bench);
        const auto start = std::chrono::steady_clock::now();
        bool exists = MissingManager::IsInstanceExist();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(exists);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
// Fixed iterations: the untimed frames would otherwise run for minutes.
BENCHMARK(BM_MissingManagerLookupWhile10EnemiesSpawnAFrame)
    ->UseManualTime()
    ->Iterations(20000)
    ->Unit(benchmark::kNanosecond);

// The navigation frame finds its grids through the kept search: the counter
// is how many times that search was renewed a frame (0: no scene walk).
void BM_NavigationFrameWhile10EnemiesSpawnAFrame(benchmark::State& state) {
    ManagerScene scene;
    engine::GameObject& level = engine::GameObject::Create("Level");
    nav::NavGrid& grid = level.AddComponent<nav::NavGrid>();
    grid.Build(nav::GridLayout::Open(64, 64, 1.0f, engine::Vector3(0, 0, 0)));
    Wave wave;
    wave.Turn(scene.bench);
    const int gridSearch = engine::detail::SearchId<nav::NavGrid>();
    const std::uint64_t before = engine::detail::SearchVersion(gridSearch);
    for (auto _ : state) wave.Turn(scene.bench);
    state.counters["gridSearchesRenewed/frame"] =
        benchmark::Counter(static_cast<double>(engine::detail::SearchVersion(gridSearch) - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_NavigationFrameWhile10EnemiesSpawnAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
