// A battle scene from data (managers, the arena's walkable grid) with the
// hero and 100 enemies picked from the bundled enemy tables: their trees,
// sensors, movement, attacks, shots and the damage queue all run in a frame
// (target: one frame under 1 ms). The resident memory of the scene is
// reported beside the time.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchRuntime.h"
#include "platform/engine/AnimationController.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/support/HeroMovementRig.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"
#include "units/Hero.h"
#include "units/HeroAnimation.h"
#include "units/HeroManager.h"
#include "units/TemplateOfEnemy.h"
#include "units/Warrior.h"
#include "units/ai/AIAsset.h"
#include "units/ai/Mind.h"

namespace {

using namespace tarnvale;

class BenchHero final : public Hero {
public:
    HeroType Type() const override { return HeroType::Lion; }
};

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct BattleScene {
    BattleScene() : bench("bench-battle") {
        const auto scene = engine::Resources::Load("Scenes/Battle");
        if (!scene) return;
        engine::Instantiate(*scene);
        MakeHero();
        bench.runtime->RunFrames(1);
        EnemyManager* enemies = EnemyManager::ExistingInstance();
        const EnemyInterpreter* table = enemies != nullptr ? enemies->CurrentEnemyInterpreter() : nullptr;
        if (table == nullptr) return;
        for (int i = 0; i < 100; ++i) {
            std::string chest;
            const std::string name = table->GetEnemy(i % 4 == 0 ? "Heavy" : "Melee", chest);
            const auto templ = EnemyManager::LoadEnemyTemplate(name);
            if (!templ) continue;
            Enemy* enemy = enemies->CreateEnemy(*templ);
            if (enemy == nullptr) continue;
            const TemplateOfEnemy* marker =
                enemy->GetTransform().Parent()->GetGameObject().GetComponent<TemplateOfEnemy>();
            const auto stats = marker != nullptr ? marker->Preferences().Load() : nullptr;
            // A ring of rings around the hero: some in reach, some in sight, some far.
            const float angle = static_cast<float>(i) * 0.6283f;
            const float radius = 2.0f + static_cast<float>(i % 10) * 2.5f;
            const engine::Vector3 at(radius * std::cos(angle), 0, radius * std::sin(angle));
            enemy->SetControlType(ControlTypeEnum::Client);
            enemy->Init(stats.get(), enemies->GetCost(name), 8, nullptr, Enemy::SpawnPoint{at, {1, 0, 0, 0}}, {});
            enemy->SetDropChestId(chest);
            ++count;
        }
    }

    void MakeHero() {
        engine::GameObject& container = engine::GameObject::Create("HeroContainer");
        engine::GameObject& avatar = engine::GameObject::Create("Hero", &container.GetTransform());
        avatar.AddComponent<engine::AnimationController>(engine::AnimationController::Settings{"Hero"});
        hero = &avatar.AddComponent<BenchHero>();
        avatar.AddComponent<HeroAnimation>();
        avatar.AddComponent<engine::Collider>();
        (void)test::AddHeroMovement(container, avatar);
        Warrior::Settings stats;
        stats.baseMaxHealth = 1000000;
        stats.baseDamage = 1;
        stats.baseMoveSpeed = 3;
        stats.baseAttackSpeed = 1;
        engine::Template heroClass;
        heroClass.name = "BenchHeroClass";
        heroClass.build = [stats](engine::GameObject& root) { root.AddComponent<Warrior>(stats); };
        hero->InitParameters(&heroClass);
        HeroManager::SetCurrentHero(hero);
        hero->Respawn();
    }

    bench::BenchRuntime bench;
    Hero* hero = nullptr;
    int count = 0;
};

void BM_BattleFrameWithTheHeroAndHundredEnemies(benchmark::State& state) {
    BattleScene scene;
    if (scene.count != 100) {
        state.SkipWithError("the battle scene did not build its 100 enemies from the tables");
        return;
    }
    // Let the trees clone, the sensors fill and the first attacks start.
    scene.bench.runtime->RunFrames(60);
    for (auto _ : state) {
        scene.bench.runtime->RunFrames(1);
        benchmark::ClobberMemory();
    }
    state.counters["rss_mb"] = ResidentMegabytes();
    state.counters["enemies_alive"] = static_cast<double>(EnemyManager::ExistingInstance()->EnemiesInScene());
}
BENCHMARK(BM_BattleFrameWithTheHeroAndHundredEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
