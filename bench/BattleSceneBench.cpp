// A battle scene from data (managers, the arena's walkable grid) with the
// hero and 100 to 1,000 enemies picked from the bundled enemy tables and
// spread over the arena's open cells: their trees, sensors, movement,
// attacks, shots and the damage queue all run in a frame. Measured: the
// window of frames 2-121 after the spawn, while the enemies set off (mean,
// p95 and worst frame), and settled frames (the same three); beside them
// the registry's range queries and the delivery of one navigation message
// among many agents. Targets at 100 enemies: the window's mean under
// 0.4 ms, 20 range queries under 20 us; one message among 1,000 agents
// under 2 us.
// Stage 1-1 as the game loads it (its managers, towers and traps, bars,
// minimap, fog and HUD) with 100 enemies more: a frame under 1 ms and the
// process under 64 MB resident; the scene loads in under 50 ms.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchHero.h"
#include "bench/BenchRuntime.h"
#include "foundation/flow/GameScenes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/Grid.h"
#include "platform/nav/Navigation.h"
#include "platform/nav/NavigationUnit.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/TemplateOfEnemy.h"
#include "units/ai/AIAsset.h"
#include "units/ai/Mind.h"
#include "units/movement/PathfindingMovementAgent.h"

namespace {

using namespace tarnvale;

// The process's peak resident set so far, in megabytes.
double PeakResidentMegabytes() {
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// How much of the process sits on large pages now, in megabytes (0 where
// the system does not say).
double LargePageMegabytes() {
    std::FILE* file = std::fopen("/proc/self/smaps_rollup", "r");
    if (file == nullptr) return 0;
    char line[256];
    double kilobytes = 0;
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::sscanf(line, "AnonHugePages: %lf kB", &kilobytes) == 1) break;
    }
    std::fclose(file);
    return kilobytes / 1024.0;
}

// Open cells of the arena, shuffled the same way every run, so that any
// number of enemies stands one to a cell all over the map.
std::vector<engine::Vector3> SpreadOverTheArena(int count) {
    std::vector<engine::Vector3> spots;
    const nav::Grid* grid = nav::Navigation::WorldGrid();
    if (grid == nullptr) return spots;
    for (int cell = 0; cell < grid->CellCount(); ++cell) {
        if (grid->IsWalkable(cell, nav::kAllAttributes)) spots.push_back(grid->CellPosition(cell));
    }
    unsigned seed = 20261228u;
    for (std::size_t i = spots.size(); i > 1; --i) {
        seed = seed * 1664525u + 1013904223u;
        std::swap(spots[i - 1], spots[(seed >> 8) % i]);
    }
    if (spots.size() > static_cast<std::size_t>(count)) spots.resize(static_cast<std::size_t>(count));
    return spots;
}

// Enemies drawn from the scene's enemy tables, one to an open cell of its
// grid (every fourth a heavy one); how many were made.
int SpawnEnemiesOverTheGrid(int enemyCount) {
    EnemyManager* enemies = EnemyManager::ExistingInstance();
    const EnemyInterpreter* table = enemies != nullptr ? enemies->CurrentEnemyInterpreter() : nullptr;
    if (table == nullptr) return 0;
    int count = 0;
    const std::vector<engine::Vector3> spots = SpreadOverTheArena(enemyCount);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        std::string chest;
        const std::string name = table->GetEnemy(i % 4 == 0 ? "Heavy" : "Melee", chest);
        const auto templ = EnemyManager::LoadEnemyTemplate(name);
        if (!templ) continue;
        Enemy* enemy = enemies->CreateEnemy(*templ);
        if (enemy == nullptr) continue;
        const TemplateOfEnemy* marker = enemy->GetTransform().Parent()->GetGameObject().GetComponent<TemplateOfEnemy>();
        const auto stats = marker != nullptr ? marker->Preferences().Load() : nullptr;
        enemy->SetControlType(ControlTypeEnum::Client);
        enemy->Init(stats.get(), enemies->GetCost(name), 8, nullptr, Enemy::SpawnPoint{spots[i], {1, 0, 0, 0}}, {});
        enemy->SetDropChestId(chest);
        ++count;
    }
    return count;
}

struct BattleScene {
    explicit BattleScene(int enemyCount) : bench("bench-battle") {
        const auto scene = engine::Resources::Load("Scenes/Battle");
        if (!scene) return;
        engine::Instantiate(*scene);
        MakeHero();
        bench.runtime->RunFrames(1);
        count = SpawnEnemiesOverTheGrid(enemyCount);
    }

    void MakeHero() { hero = &bench::MakeBenchHero(heroClass); }

    bench::BenchRuntime bench;
    engine::Template heroClass;
    Hero* hero = nullptr;
    int count = 0;
};

// The mean, p95 and worst of the frames timed, as counters.
void ReportFrameTimes(benchmark::State& state, std::vector<double> frameMicros) {
    if (frameMicros.empty()) return;
    std::sort(frameMicros.begin(), frameMicros.end());
    double sum = 0;
    for (double micros : frameMicros) sum += micros;
    const std::size_t p95 =
        std::min(frameMicros.size() - 1, static_cast<std::size_t>(std::ceil(0.95 * frameMicros.size())) - 1);
    state.counters["mean_us"] = sum / static_cast<double>(frameMicros.size());
    state.counters["p95_us"] = frameMicros[p95];
    state.counters["max_us"] = frameMicros.back();
}

// Frames 2-121 after the spawn: the trees start, the enemies pick their
// targets and set off. Every iteration builds a fresh scene (not timed).
void BM_BattleFramesWhileTheEnemiesSetOff(benchmark::State& state) {
    const int enemyCount = static_cast<int>(state.range(0));
    constexpr int kFirst = 2;
    constexpr int kLast = 121;
    std::vector<double> frameMicros;
    int alive = 0;
    double largePages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<BattleScene>(enemyCount);
        if (scene->count != enemyCount) {
            state.SkipWithError("the battle scene did not build all its enemies from the tables");
            return;
        }
        scene->bench.runtime->RunFrames(kFirst - 1);
        state.ResumeTiming();
        for (int frame = kFirst; frame <= kLast; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            scene->bench.runtime->RunFrames(1);
            const auto end = std::chrono::steady_clock::now();
            frameMicros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        state.PauseTiming();
        alive = EnemyManager::ExistingInstance()->EnemiesInScene();
        largePages = LargePageMegabytes();
        scene.reset();
        state.ResumeTiming();
    }
    ReportFrameTimes(state, frameMicros);
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    state.counters["enemies_alive"] = alive;
    state.counters["large_pages_mb"] = largePages;
}
BENCHMARK(BM_BattleFramesWhileTheEnemiesSetOff)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One frame at a time once the fight has settled in (after 240 frames).
void MeasureSettledFrames(benchmark::State& state, engine::Runtime& runtime) {
    runtime.RunFrames(240);
    std::vector<double> frameMicros;
    frameMicros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runtime.RunFrames(1);
        benchmark::ClobberMemory();
        frameMicros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    ReportFrameTimes(state, std::move(frameMicros));
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    state.counters["enemies_alive"] = static_cast<double>(EnemyManager::ExistingInstance()->EnemiesInScene());
}

void BM_BattleSettledFrame(benchmark::State& state) {
    const int enemyCount = static_cast<int>(state.range(0));
    BattleScene scene(enemyCount);
    if (scene.count != enemyCount) {
        state.SkipWithError("the battle scene did not build all its enemies from the tables");
        return;
    }
    MeasureSettledFrames(state, *scene.bench.runtime);
    // Listeners that every unit's navigation messages go to.
    state.counters["message_listeners"] = nav::Navigation::OnUnitMessage.SubscriberCount();
}
BENCHMARK(BM_BattleSettledFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Stage 1-1 loaded the way the game loads it, its own hero and all, with
// `enemyCount` enemies more spread over its grid.
struct LevelScene {
    static constexpr const char* kLevel = "Level_001";

    explicit LevelScene(int enemyCount) : bench("bench-level") {
        GameScenes::Register();
        const auto start = std::chrono::steady_clock::now();
        if (engine::SceneManager::LoadSceneAsync(kLevel) == nullptr) return;
        for (int frame = 0; frame <= engine::SceneManager::kLoadFrames && !Loaded(); ++frame) {
            bench.runtime->RunFrames(1);
        }
        loadMillis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!Loaded()) return;
        bench.runtime->RunFrames(1);
        count = SpawnEnemiesOverTheGrid(enemyCount);
    }

    static bool Loaded() {
        return engine::SceneManager::ActiveSceneName() == kLevel && !engine::SceneManager::IsLoading();
    }

    bench::BenchRuntime bench;
    double loadMillis = 0;
    int count = 0;
};

// One frame of stage 1-1 with 100 enemies more, once they are under way.
void BM_LevelFrameWithAHundredEnemies(benchmark::State& state) {
    const int enemyCount = static_cast<int>(state.range(0));
    LevelScene scene(enemyCount);
    if (scene.count != enemyCount) {
        state.SkipWithError("stage 1-1 did not load or did not build all its enemies from the tables");
        return;
    }
    MeasureSettledFrames(state, *scene.bench.runtime);
}
BENCHMARK(BM_LevelFrameWithAHundredEnemies)->Arg(100)->Unit(benchmark::kMicrosecond)->Iterations(200);

// Stage 1-1's scene switch, from the request to the scene standing.
void BM_LevelSceneLoad(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        LevelScene scene(0);
        if (!LevelScene::Loaded()) {
            state.SkipWithError("stage 1-1 did not load");
            return;
        }
        state.SetIterationTime(scene.loadMillis / 1000.0);
        worst = std::max(worst, scene.loadMillis);
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_LevelSceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Twenty points a tower or a marsh might ask about, all over the arena.
std::vector<engine::Vector3> QueryPoints() {
    std::vector<engine::Vector3> points;
    for (int i = 0; i < 20; ++i) {
        const float angle = static_cast<float>(i) * 0.9f;
        const float radius = 4.0f + static_cast<float>(i % 5) * 5.0f;
        points.emplace_back(radius * std::cos(angle), 0, radius * std::sin(angle));
    }
    return points;
}

// Twenty range queries of the enemy registry at 100 enemies. Argument 0:
// nothing moves between them; 1: one enemy steps aside before each, so every
// query reads the scene's placements afresh.
void BM_TwentyEnemyRangeQueries(benchmark::State& state) {
    BattleScene scene(100);
    if (scene.count != 100) {
        state.SkipWithError("the battle scene did not build its 100 enemies from the tables");
        return;
    }
    scene.bench.runtime->RunFrames(60);
    const bool moveBeforeEach = state.range(0) != 0;
    const EnemyManager* enemies = EnemyManager::ExistingInstance();
    engine::Transform& mover = enemies->EnemiesInGame().front().Get()->GetTransform();
    const engine::Vector3 home = mover.Position();
    const std::vector<engine::Vector3> points = QueryPoints();
    std::size_t found = 0;
    float step = 0;
    for (auto _ : state) {
        for (const engine::Vector3& point : points) {
            if (moveBeforeEach) {
                step = step > 0.5f ? 0.0f : step + 0.01f;
                mover.SetPosition(home + engine::Vector3(step, 0, 0));
            }
            const auto inRange = enemies->GetEnemiesInRange(point, 6.0f);
            found += inRange.size();
            benchmark::DoNotOptimize(inRange.data());
        }
    }
    state.counters["found_per_query"] =
        static_cast<double>(found) / static_cast<double>(state.iterations() * points.size());
}
BENCHMARK(BM_TwentyEnemyRangeQueries)->ArgName("moveBeforeEach")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One navigation message while 1,000 agents with steered proxies listen.
void BM_OneNavigationMessageAmongThousandAgents(benchmark::State& state) {
    bench::BenchRuntime rt("bench-nav-message");
    std::vector<engine::GameObject*> proxies;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& unit = engine::GameObject::Create("Unit" + std::to_string(i));
        engine::GameObject& proxy = engine::GameObject::Create("Proxy", &unit.GetTransform());
        proxy.AddComponent<nav::NavigationUnit>();
        PathfindingMovementAgent::Settings settings;
        settings.proxy = engine::Ref<engine::Transform>(&proxy.GetTransform());
        unit.AddComponent<PathfindingMovementAgent>(settings);
        proxies.push_back(&proxy);
    }
    rt.runtime->RunFrame();
    nav::NavigationMessage message;
    message.unit = engine::Ref<engine::GameObject>(proxies[500]);
    message.code = nav::NavigationEvent::DestinationReached;
    for (auto _ : state) {
        nav::Navigation::Deliver(message);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OneNavigationMessageAmongThousandAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
