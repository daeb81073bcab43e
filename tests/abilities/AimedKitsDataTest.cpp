// The crow's and the salamander's kits as the data folder holds them: their
// projectiles and visuals fly and play, and the heroes' models name them.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/CrowArrowOfFate.h"
#include "abilities/CrowRainOfArrows.h"
#include "abilities/SalamanderBurning.h"
#include "abilities/SalamanderFireball.h"
#include "abilities/SalamanderMeteorRain.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "presentation/GamePlayEffectsManager.h"
#include "tests/abilities/AimedKitSupport.h"

namespace tarnvale {
namespace {

// MakeKitHero has to run before FromKit, because FromKit hands the ability to the fixture's hero.
// The kits come from the real data folder, so a renamed key, ability or effect there shows up as a
// failing test here.
class AimedKitsDataTest : public test::AimedKitFixture {
protected:
    void SetUp() override {
        AimedKitFixture::SetUp();
        manager = &engine::GameObject::Create("AbilitiesManager").AddComponent<AbilitiesManager>();
        Step();
    }

    // The kit's ability of the kind, learned, held by the hero.
    template <class T>
    T& FromKit(const std::string& key) {
        // The kit is searched by type rather than by id; if several abilities match, the last one
        // in the manager's list is kept.
        T* found = nullptr;
        for (AbilityBase* ability : manager->GetAbilities(key)) {
            if (auto* typed = dynamic_cast<T*>(ability)) found = typed;
        }
        EXPECT_NE(found, nullptr) << key;
        // Init opens the ability with "True" and gives it its owner before the hero's container
        // receives it, so the container holds it open from the start.
        found->Init(*hero, "True");
        hero->Abilities().Add(*found);
        return *found;
    }

    // A live copy at the top of the scene, as the pool hands them out.
    static engine::GameObject* Shown(const std::string& name) {
        // Only root objects are looked at, so a copy parented under another object is not found.
        // Inactive copies and copies marked for destruction are skipped, which lets a null result
        // mean that the visual is gone.
        for (engine::GameObject* object : engine::SceneManager::ActiveScene().RootObjects()) {
            if (object->Name() == name && object->ActiveSelf() && !object->IsMarkedForDestroy()) return object;
        }
        return nullptr;
    }

    AbilitiesManager* manager = nullptr;
};

// The tap lies at x = 10 while the last enemy stands at x = 15, so a hit on all three shows that
// the tap sets the direction and not the end of the flight. One hit each also rules out a second
// hit while the arrow passes through.
TEST_F(AimedKitsDataTest, TheArrowOfFateFliesThroughARowOfEnemies) {
    MakeKitHero(1000);
    std::vector<test::TouchableEnemy*> row{&Touchable({4, 0, 0}), &Touchable({9, 0, 0}), &Touchable({15, 0, 0})};
    auto& arrow = FromKit<CrowArrowOfFate>("CrowAbilities");
    ASSERT_TRUE(arrow.Run());
    TapAt({10, 0, 0});
    // The cast takes three steps in this order: Run starts it, the tap picks the point, and the
    // animation's event releases the shot.
    bridge->OnCustomOneCall.Raise();
    RunFor(1.5f);
    for (const test::TouchableEnemy* enemy : row) {
        EXPECT_EQ(enemy->hits.size(), 1u);
    }
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

TEST_F(AimedKitsDataTest, TheFireballBurstsAroundTheEnemyItMeets) {
    test::KitHero& salamander = MakeKitHero(1000);
    auto& struck = Touchable({5, 0, 0});
    // This enemy stands 2 units off the line of flight along x, so its hit has to come from the
    // burst and not from the ball itself.
    auto& beside = Touchable({5, 0, 2});
    auto& fireball = FromKit<SalamanderFireball>("SalamanderAbilities");
    ASSERT_TRUE(fireball.Run());
    TapAt({10, 0, 0});
    bridge->OnCustomOneCall.Raise();
    RunFor(1);
    EXPECT_EQ(struck.hits.size(), 1u);
    EXPECT_EQ(beside.hits.size(), 1u);
    // The hero was made with 1000 mana, so anything lower shows that the cast was paid for.
    EXPECT_LT(salamander.mana, 1000);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

struct VisualCase {
    std::string name;
    std::string key;
    std::string visual;
    // Picks the type FromKit is instantiated with, since a template argument cannot be taken from
    // the strings above.
    bool crow;
};

class AimedKitsVisualTest : public AimedKitsDataTest, public ::testing::WithParamInterface<VisualCase> {};

TEST_P(AimedKitsVisualTest, TheRainsVisualPlaysAndGoesAwayBeforeTheNextCast) {
    MakeKitHero(1000);
    // Both rains are held through their common base, so that the rest of the test is the same for
    // the two heroes.
    TargetTapAbility* rain = nullptr;
    if (GetParam().crow) {
        rain = &FromKit<CrowRainOfArrows>(GetParam().key);
    } else {
        rain = &FromKit<SalamanderMeteorRain>(GetParam().key);
    }
    ASSERT_TRUE(rain->Run());
    TapAt({6, 0, 0});
    bridge->OnCustomThreeCall.Raise();
    // The template is loaded only for its name, by which Shown then finds the live copy in the
    // scene.
    const auto visual = engine::Resources::Load(GetParam().visual);
    ASSERT_NE(visual, nullptr);
    engine::GameObject* shown = Shown(visual->name);
    ASSERT_NE(shown, nullptr);
    const auto* system = shown->GetComponent<AbilitiesParticleSystem>();
    ASSERT_NE(system, nullptr);
    // The list must be known to hold something before front() is called on it.
    ASSERT_NE(system->SettingsList().size(), 0u);
    EXPECT_TRUE(system->SettingsList().front().system.Get()->IsPlaying());
    EXPECT_GT(system->AutoDestroyTime(), 0);
    // A visual that lasted as long as the cooldown could still be on screen when the next cast
    // begins.
    EXPECT_LT(system->AutoDestroyTime(), rain->Parameters().Cooldown());
    // The extra 0.2 seconds leaves room for the frame in which the visual is put away.
    RunFor(system->AutoDestroyTime() + 0.2f);
    EXPECT_EQ(Shown(visual->name), nullptr);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

// The case's name becomes the suffix of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rains, AimedKitsVisualTest,
    ::testing::Values(VisualCase{"RainOfArrows", "CrowAbilities", "Effects/CrowRainOfArrows", true},
                      VisualCase{"MeteorRain", "SalamanderAbilities", "Effects/SalamanderMeteorRain", false}),
    [](const auto& tested) { return tested.param.name; });

TEST_F(AimedKitsDataTest, TheBurningShowsItsHitEffectOnEachEnemyBurnt) {
    MakeKitHero(1000);
    GamePlayEffectsManager::Settings effects;
    effects.effectBurningEnemy.path = "Effects/BurningEnemy";
    engine::GameObject::Create("Effects").AddComponent<GamePlayEffectsManager>(effects);
    // The ability is neither run nor aimed after this: being held by the hero is enough for it to
    // burn an enemy 1 unit away.
    auto& enemy = Enemy({1, 0, 0});
    (void)FromKit<SalamanderBurning>("SalamanderAbilities");
    RunFor(1.1f);
    EXPECT_EQ(enemy.hits.size(), 1u);
    const auto hit = engine::Resources::Load("Effects/BurningHit");
    ASSERT_NE(hit, nullptr);
    engine::GameObject* shown = Shown(hit->name);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTransform().Position(), enemy.GetTransform().Position());
    RunFor(1);
    // SleepingCount is asked by template, so the 1 counts copies of this hit effect alone.
    EXPECT_EQ(engine::ObjectPool::SleepingCount(*hit), 1) << "back in the pool after its second";
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

struct ModelCase {
    std::string model;
    std::string key;
};

class HeroModelNamesKitTest : public AimedKitsDataTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(HeroModelNamesKitTest, EveryAbilityEffectOfTheModelNamesAnAbilityOfTheKit) {
    const auto model = engine::Resources::Load(GetParam().model);
    ASSERT_NE(model, nullptr);
    // A copy is made because the effects are gathered from the children of a live object.
    engine::GameObject& made = engine::Instantiate(*model);
    std::vector<std::string> ids;
    for (AbilityBase* ability : manager->GetAbilities(GetParam().key)) ids.push_back(ability->Id());
    const auto effects = made.GetComponentsInChildren<AbilitiesParticleSystem>();
    // With the count fixed at four, a model that lost an effect fails here, before the names are
    // compared.
    ASSERT_EQ(effects.size(), 4u);
    std::vector<std::string> named;
    for (const AbilitiesParticleSystem* effect : effects) named.push_back(effect->AbilityID());
    // The two lists come in unrelated orders, so both are sorted first. Comparing them whole also
    // catches duplicates: a, a, b, c does not equal a, b, c, d.
    std::sort(ids.begin(), ids.end());
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, ids);
}

INSTANTIATE_TEST_SUITE_P(Models, HeroModelNamesKitTest,
                         ::testing::Values(ModelCase{"HeroModels/Crow", "CrowAbilities"},
                                           ModelCase{"HeroModels/Salamander", "SalamanderAbilities"}),
                         [](const auto& tested) { return tested.param.key; });

}  // namespace
}  // namespace tarnvale
