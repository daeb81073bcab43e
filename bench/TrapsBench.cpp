// Ten towers and ten marshes, all working, around 100 enemies that stand
// inside every marsh and within every tower's range. Measured: the traps'
// part of a frame (their updates, targeting, shots and the shots' flights,
// the marshes' contacts and slowing orders): the same number of frames is
// timed with the traps in the scene and with their objects switched off, and
// the difference is reported. Target: under 0.1 ms a frame.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "combat/AttackManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "levels/MarshTrap.h"
#include "levels/TowerTrap.h"
#include "levels/TrapClass.h"
#include "levels/TrapsManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "units/EnemyManager.h"
#include "units/Skeleton.h"
#include "units/Warrior.h"

namespace {

using namespace tarnvale;

constexpr const char* kTrapsBenchClass = "Bench/TrapsBenchClass";
constexpr const char* kTrapsBenchEnemyClass = "Bench/TrapsBenchEnemyClass";

struct TrapsBenchScene {
    TrapsBenchScene() : bench("bench-traps") {
        engine::Template trapClass;
        trapClass.name = "TrapsBenchClass";
        trapClass.build = [](engine::GameObject& root) {
            TrapClass::Settings stats;
            stats.baseMaxHealth = 10;
            stats.baseAttackRange = 12;
            stats.baseAttackSpeed = 2;
            root.AddComponent<TrapClass>(stats);
        };
        engine::Resources::RegisterTemplate(kTrapsBenchClass, trapClass);
        engine::Template enemyClass;
        enemyClass.name = "TrapsBenchEnemyClass";
        enemyClass.build = [](engine::GameObject& root) {
            Warrior::Settings stats;
            stats.baseMaxHealth = 1000000;
            stats.dodgeChanceCoef = 0;
            root.AddComponent<Warrior>(stats);
        };
        engine::Resources::RegisterTemplate(kTrapsBenchEnemyClass, enemyClass);

        engine::GameObject& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<TimerManager>();
        managers.AddComponent<AttackManager>();
        managers.AddComponent<GameManager>();
        managers.AddComponent<TrapsManager>();
        EnemyManager& enemies = managers.AddComponent<EnemyManager>();

        // Enemies one metre apart on a 10 x 10 square around the origin.
        const auto enemyStats = engine::Resources::Load(kTrapsBenchEnemyClass);
        for (int i = 0; i < 100; ++i) {
            engine::GameObject& container = engine::GameObject::Create("Enemy");
            container.GetTransform().SetPosition(
                {static_cast<float>(i % 10) - 4.5f, 0, static_cast<float>(i / 10) - 4.5f});
            engine::GameObject& body = engine::GameObject::Create("Body", &container.GetTransform());
            body.AddComponent<engine::Collider>();
            Skeleton& enemy = body.AddComponent<Skeleton>();
            enemy.SetBaseParameters(enemyStats.get());
            enemy.Spawn();
            enemies.AddEnemyInGame(enemy);
        }
        // The traps on a ring of radius 3, each working without end.
        for (int i = 0; i < 20; ++i) {
            const float angle = static_cast<float>(i) * 0.314159f;
            engine::GameObject& container = engine::GameObject::Create("Trap");
            container.GetTransform().SetPosition({3 * std::cos(angle), 0, 3 * std::sin(angle)});
            engine::GameObject& body = engine::GameObject::Create("Body", &container.GetTransform());
            Trap* trap = nullptr;
            if (i % 2 == 0) {
                TowerTrap::Settings settings;
                settings.trapParametersTemplate.path = kTrapsBenchClass;
                settings.infinityWorkTimer = true;
                settings.shotTemplate.path = "Shots/TowerShot";
                trap = &body.AddComponent<TowerTrap>(settings);
            } else {
                engine::Collider::Settings area;
                area.shape = engine::ColliderShape::Sphere;
                area.radius = 10;
                area.isTrigger = true;
                body.AddComponent<engine::Collider>(area);
                MarshTrap::Settings settings;
                settings.trapParametersTemplate.path = kTrapsBenchClass;
                settings.infinityWorkTimer = true;
                settings.attackRange = 10;
                settings.speedDecreasePersent = 0.5f;
                trap = &body.AddComponent<MarshTrap>(settings);
            }
            traps.emplace_back(&container);
            trapPersons.push_back(trap);
        }
        bench.runtime->RunFrames(2);
        for (Trap* trap : trapPersons) trap->UpdateState(TrapState::Active);
        // Every marsh has taken in every enemy, and the shots are on their way.
        bench.runtime->RunFrames(60);
    }

    // Kind 0: every trap; 1: the towers; 2: the marshes (towers are the even ones).
    void SwitchTraps(bool on, int kind = 0) {
        for (std::size_t i = 0; i < traps.size(); ++i) {
            const bool tower = i % 2 == 0;
            if (kind == 1 && !tower) continue;
            if (kind == 2 && tower) continue;
            if (traps[i]) traps[i]->SetActive(on);
        }
    }

    bench::BenchRuntime bench;
    std::vector<engine::Ref<engine::GameObject>> traps;
    std::vector<Trap*> trapPersons;
};

void BM_TrapsFrameWithTenTowersAndTenMarshes(benchmark::State& state) {
    TrapsBenchScene scene;
    // Only the kind measured stays on.
    const int kind = static_cast<int>(state.range(0));
    if (kind != 0) {
        scene.SwitchTraps(false, kind == 1 ? 2 : 1);
        scene.bench.runtime->RunFrames(60);
    }
    double trapsOn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.bench.runtime->RunFrames(1);
        trapsOn += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const auto* marsh = dynamic_cast<MarshTrap*>(scene.trapPersons[1]);
    const std::size_t slowed = marsh != nullptr ? marsh->Enemies().size() : 0;
    const int shots = static_cast<int>(scene.bench.log.Lines().size());
    scene.SwitchTraps(false, kind);
    scene.bench.runtime->RunFrames(60);
    double trapsOff = 0;
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        scene.bench.runtime->RunFrames(1);
        trapsOff += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["traps_ms"] = (trapsOn - trapsOff) / frames;
    state.counters["frame_ms"] = trapsOn / frames;
    state.counters["enemies_in_a_marsh"] = static_cast<double>(slowed);
    state.counters["log_lines"] = shots;
}
// Arg 0: towers and marshes; 1: the towers alone; 2: the marshes alone.
BENCHMARK(BM_TrapsFrameWithTenTowersAndTenMarshes)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
