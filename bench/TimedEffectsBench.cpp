// 100 units carrying 1,000 timed effects between them: each frame their
// containers count the effects' lifetimes on game time, the ones that run
// out leave, and every unit is topped up to ten again (target: under 0.2 ms
// a frame). No effect may make a scene object.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/StatChangingEffects.h"
#include "bench/BenchRuntime.h"
#include "combat/AttackManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "units/GamePerson.h"
#include "units/Warrior.h"

namespace {

using namespace tarnvale;

constexpr int kUnits = 100;
constexpr int kEffectsPerUnit = 10;

class TimedEffectsBenchUnit final : public GamePerson {
public:
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Enemy; }
};

struct TimedEffectsScene {
    TimedEffectsScene() : bench("bench-timed-effects") {
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<GameManager>();
        managers.AddComponent<TimerManager>();
        managers.AddComponent<AttackManager>();
        engine::Template unitClass;
        unitClass.name = "BenchUnitClass";
        unitClass.build = [](engine::GameObject& root) { root.AddComponent<Warrior>(Warrior::Settings{}); };
        for (int i = 0; i < kUnits; ++i) {
            engine::GameObject& container = engine::GameObject::Create("Unit");
            auto& unit =
                engine::GameObject::Create("Person", &container.GetTransform()).AddComponent<TimedEffectsBenchUnit>();
            unit.SetBaseParameters(&unitClass);
            units.push_back(&unit);
        }
        bench.runtime->RunFrames(1);
    }

    // Tops every unit up to its ten effects, lasting from a third of a second
    // to a little over a second so they run out on different frames; their
    // numbers differ, so the present ones seldom take a newcomer in.
    int TopUp(int frame) {
        int applied = 0;
        for (int u = 0; u < kUnits; ++u) {
            GamePerson& unit = *units[static_cast<std::size_t>(u)];
            const int present = static_cast<int>(unit.Effects().size());
            for (int e = present; e < kEffectsPerUnit; ++e) {
                const float duration = 0.33f + 0.08f * static_cast<float>((u + e + frame) % 10);
                const float value = 0.01f * static_cast<float>(e + 1 + frame % 7);
                if (e % 2 == 0) {
                    unit.AddEffect(std::make_shared<EffectSlowdown>(duration, value));
                } else {
                    unit.AddEffect(std::make_shared<EffectAcceleration>(duration, value));
                }
                ++applied;
            }
        }
        return applied;
    }

    int Listed() const {
        int listed = 0;
        for (GamePerson* unit : units) listed += static_cast<int>(unit->Effects().size());
        return listed;
    }

    bench::BenchRuntime bench;
    std::vector<GamePerson*> units;
};

void BM_ThousandTimedEffectsOnHundredUnits(benchmark::State& state) {
    TimedEffectsScene scene;
    const int objectsBefore = engine::SceneManager::ActiveScene().ObjectCount();
    if (scene.TopUp(0) != kUnits * kEffectsPerUnit || scene.Listed() != kUnits * kEffectsPerUnit) {
        state.SkipWithError("the 1,000 effects did not all join their units");
        return;
    }
    int frame = 0;
    std::int64_t applied = 0;
    for (auto _ : state) {
        scene.bench.runtime->RunFrames(1);
        applied += scene.TopUp(++frame);
        benchmark::ClobberMemory();
    }
    const int listedAtEnd = scene.Listed();
    const int objectsCreated = engine::SceneManager::ActiveScene().ObjectCount() - objectsBefore;
    if (objectsCreated != 0) {
        state.SkipWithError("timed effects made scene objects");
        return;
    }
    state.counters["objects_created"] = static_cast<double>(objectsCreated);
    state.counters["effects_applied_per_frame"] =
        static_cast<double>(applied) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["effects_listed_at_end"] = static_cast<double>(listedAtEnd);
}
BENCHMARK(BM_ThousandTimedEffectsOnHundredUnits)->Unit(benchmark::kMicrosecond);

}  // namespace
