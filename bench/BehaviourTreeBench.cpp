// 1,000 enemies thinking through the bundled enemy tree (target: one frame of
// all their ticks under 1 ms). A third stand in reach of a hero, a third see
// one, the rest walk their route.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "combat/DamageInfo.h"
#include "combat/PersonActions.h"
#include "combat/TreeMemoryKeys.h"
#include "levels/ControlPoint.h"
#include "platform/engine/GameObject.h"
#include "units/GamePerson.h"
#include "units/Sensor.h"
#include "units/ai/AIAsset.h"
#include "units/ai/Mind.h"
#include "units/ai/Root.h"
#include "units/ai/Route.h"

namespace {

using namespace tarnvale;

// A unit that takes every order at once and answers like the base person.
class BenchPerson final : public GamePerson {
public:
    // Makes the unit count as an enemy, in step with IsEnemy below.
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Enemy; }
    float TakeDamage(const DamageInfo&) override { return 0; }
    float MoveSpeed() const override { return 3.0f; }
    engine::Vector3 MoveTo(const engine::Vector3& point, float) override { return point; }
    void StopMovement() override {}
    // Takes the first target in the list, whatever its distance, and null when the list is empty.
    // GetAttackTarget picks by the same rule.
    GamePerson* GetMovementTarget(const Targets& targets) override {
        return targets.empty() ? nullptr : targets[0].Get();
    }
    GamePerson* GetAttackTarget(const Targets& targets) override {
        return targets.empty() ? nullptr : targets[0].Get();
    }
    bool SetAttackTarget(GamePerson*) override { return true; }
    bool IsEnemy() const override { return true; }
};

class BenchSensor final : public Sensor {
public:
    std::vector<engine::Ref<GamePerson>> inside;
    // The person type is ignored: each check copies `inside` into the base's `persons_` and hands
    // that list out by reference, so the next check rewrites what an earlier caller still holds.
    const std::vector<engine::Ref<GamePerson>>& Check(PersonType) override {
        persons_ = inside;
        return persons_;
    }
};

// `bench` is declared first, so the runtime exists before any object is created and goes last,
// after `minds` and `asset`. The pointers in `minds` own nothing.
struct EnemyScene {
    EnemyScene() : bench("bench-bt") {
        Route::Settings routeSettings;
        for (int i = 0; i < 6; ++i) {
            engine::GameObject& p = engine::GameObject::Create("Point" + std::to_string(i));
            p.GetTransform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
            routeSettings.points.emplace_back(&p.AddComponent<ControlPoint>(ControlPoint::Settings{3.0f}));
        }
        Route& route = engine::GameObject::Create("Route").AddComponent<Route>(routeSettings);
        engine::GameObject& heroObject = engine::GameObject::Create("Hero");
        BenchPerson& hero = heroObject.AddComponent<BenchPerson>();
        asset = AIAsset::Load("ai/EnemyTree");
        for (int i = 0; i < 1000; ++i) {
            engine::GameObject& o = engine::GameObject::Create("Enemy" + std::to_string(i));
            // Rows of 50, one unit apart: enemy 123 stands at x 23, z 2, and the last, 999, at x
            // 49, z 19.
            o.GetTransform().SetPosition({static_cast<float>(i % 50), 0, static_cast<float>(i / 50)});
            o.AddComponent<BenchPerson>();
            auto& attack = o.AddComponent<BenchSensor>();
            // Both sensors are of one type on one object, so only their names tell reach from
            // sight.
            attack.SetSensorName("AttackArea");
            auto& visible = o.AddComponent<BenchSensor>();
            visible.SetSensorName("VisibleArea");
            // The remainder picks the case: 0 puts the hero in both areas (334 enemies), 1 in the
            // visible area only (333), 2 in neither (333).
            if (i % 3 == 0) attack.inside.emplace_back(&hero);
            if (i % 3 != 2) visible.inside.emplace_back(&hero);
            Mind& mind = o.AddComponent<Mind>();
            mind.AddSensor(attack);
            mind.AddSensor(visible);
            mind.SetAiTree(asset);
            mind.Memory()->SetItem(TreeMemoryKeys::kEnemyRoute, engine::Ref<Route>(&route));
            minds.push_back(&mind);
        }
    }
    bench::BenchRuntime bench;
    std::shared_ptr<const AIAsset> asset;
    std::vector<Mind*> minds;
};

void BM_ThousandEnemiesTickTheEnemyTree(benchmark::State& state) {
    EnemyScene scene;
    if (!scene.asset) {
        state.SkipWithError("the enemy tree asset did not load");
        return;
    }
    for (Mind* mind : scene.minds) mind->Tick();  // every unit clones its tree first
    for (auto _ : state) {
        for (Mind* mind : scene.minds) mind->Tick();
        benchmark::ClobberMemory();
    }
    // One iteration is a whole frame of 1,000 ticks, so the reported time is per frame while the
    // items per second count single ticks.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scene.minds.size()));
}
BENCHMARK(BM_ThousandEnemiesTickTheEnemyTree)->Unit(benchmark::kMicrosecond);

}  // namespace
