/*
 * Loads the bundled hero models and the level template, instantiates them and checks that the
 * content is wired as the code expects. The model test runs once per hero kind, and looks at the
 * hero component, its animation bridge and its ability effects. The level test looks at the hero
 * catalogue, the default selection and the boosts. Both step a frame after instantiating and
 * before they look at the components.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/BoostBase.h"
#include "abilities/BoostsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/units/HeroTestSupport.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/BearAnimation.h"
#include "units/CrowAnimation.h"
#include "units/HeroParticalEffect.h"
#include "units/SelectHeroManager.h"

namespace tarnvale::test {
namespace {

struct ModelCase {
    HeroType hero;
    // Counts the direct children of the model's Effects object that carry an ability effect; a
    // model that gains or loses one needs its number in the table changed.
    int effects;
};

class HeroModelContentTest : public HeroFixture, public ::testing::WithParamInterface<ModelCase> {};

// Every bundled model builds without a logged error into a hero of its own
// kind, with every ability effect naming its ability and its system.
TEST_P(HeroModelContentTest, TheBundledModelIsAHeroOfItsKind) {
    // The kind's name is also the resource name, so renaming either one makes the load below fail.
    const std::string name = ToString(GetParam().hero);
    const auto model = engine::Resources::Load("HeroModels/" + name);
    ASSERT_NE(model, nullptr);
    engine::GameObject& made = engine::Instantiate(*model);
    Step();
    Hero* kind = made.GetComponentInChildren<Hero>(true);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->Type(), GetParam().hero);
    ASSERT_NE(kind->Animator(), nullptr);
    // Comparing two booleans checks both directions: the bear must have this bridge and every
    // other kind must not. The crow's line works the same way.
    EXPECT_EQ(dynamic_cast<BearAnimation*>(kind->Animator()) != nullptr, GetParam().hero == HeroType::Bear);
    EXPECT_EQ(dynamic_cast<CrowAnimation*>(kind->Animator()) != nullptr, GetParam().hero == HeroType::Crow);
    EXPECT_NE(kind->GetGameObject().GetComponent<HeroParticalEffect>(), nullptr);
    std::vector<AbilitiesParticleSystem*> effects;
    for (const engine::Transform* child : kind->GetGameObject().GetTransform().Find("Effects")->Children()) {
        // Children without the component are passed over, so other objects may sit under Effects
        // without changing the count.
        if (auto* effect = child->GetGameObject().GetComponent<AbilitiesParticleSystem>()) effects.push_back(effect);
    }
    ASSERT_EQ(static_cast<int>(effects.size()), GetParam().effects);
    for (AbilitiesParticleSystem* effect : effects) {
        EXPECT_FALSE(effect->AbilityID().empty());
        EXPECT_NE(effect->ParentSystem(), nullptr);
        // An effect must be silent until something plays it, even after the frame stepped above.
        EXPECT_FALSE(effect->ParentSystem()->IsEmitting());
    }
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroModelContentTest,
                         ::testing::Values(ModelCase{HeroType::Fox, 4}, ModelCase{HeroType::Hawk, 3},
                                           ModelCase{HeroType::Lion, 5}, ModelCase{HeroType::Salamander, 4},
                                           ModelCase{HeroType::Bear, 4}, ModelCase{HeroType::Snake, 5},
                                           ModelCase{HeroType::Crow, 4}, ModelCase{HeroType::Spider, 4}),
                         [](const ::testing::TestParamInfo<ModelCase>& param) { return ToString(param.param.hero); });

class HeroCatalogueContentTest : public SceneFixture {};

// The level template carries the catalogue of all eight heroes, each with a
// model and a class template of its hero's class, and the three boosts.
TEST_F(HeroCatalogueContentTest, TheLevelCataloguesEveryHeroAndTheBoosts) {
    const auto level = engine::Resources::Load("Scenes/Level");
    ASSERT_NE(level, nullptr);
    engine::GameObject& made = engine::Instantiate(*level);
    Step();
    auto* catalogue = made.GetComponentInChildren<SelectHeroManager>(true);
    ASSERT_NE(catalogue, nullptr);
    // The equal size, together with the lookup of each type below, leaves no room for a missing
    // hero.
    ASSERT_EQ(catalogue->Heroes().size(), kAllHeroTypes.size());
    for (HeroType type : kAllHeroTypes) {
        SelectHeroManager::HeroInfoContainer* entry = catalogue->GetHeroInfoByType(type);
        ASSERT_NE(entry, nullptr) << ToString(type);
        EXPECT_NE(entry->HeroParameters(), nullptr) << ToString(type);
        EXPECT_EQ(entry->CharacterClass(), SelectHeroManager::GetClassByType(type)) << ToString(type);
        EXPECT_NE(entry->LoadHero(), nullptr) << ToString(type);
        EXPECT_EQ(entry->AbilitiesKey(), ToString(type) + "Abilities");
        // Each entry is released before the next one is loaded, which pairs with the LoadHero call
        // above.
        entry->Release();
    }
    // A new profile's hero is the lion.
    ASSERT_NE(SelectHeroManager::SelectedHero(), nullptr);
    EXPECT_EQ(SelectHeroManager::SelectedHero()->heroType, HeroType::Lion);
    ASSERT_NE(catalogue->SelectedHeroParameters(), nullptr);

    auto* boosts = made.GetComponentInChildren<BoostsManager>(true);
    ASSERT_NE(boosts, nullptr);
    std::vector<std::string> ids;
    for (BoostBase* boost : boosts->Boosts()) ids.push_back(boost->Id());
    // The vectors are compared element by element, so the order of the boosts counts as well as
    // their ids.
    EXPECT_EQ(ids, (std::vector<std::string>{"Luck", "Rage", "SecondChance"}));
    EXPECT_EQ(boosts->GetBoostIconName("Rage"), std::optional<std::string>("boost_rage"));
}

}  // namespace
}  // namespace tarnvale::test
