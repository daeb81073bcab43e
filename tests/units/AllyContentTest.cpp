/*
 * Loads the real model and class of each hero kind, initialises the partner and its abilities, and
 * lets it fight an enemy for a while. The order follows what each step needs: instantiate, Init
 * with the class, one frame, then InitAbilities with the data strings. The ability ids of a case
 * are compared with both the partner's kit and the hero's kit from the abilities manager. Any
 * error logged along the way fails the test, so faulty content shows up even where no value is
 * checked.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "abilities/AllyAbilityBase.h"
#include "platform/engine/Resources.h"
#include "tests/units/AllyTestSupport.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {
namespace {

struct KindCase {
    std::string name;
    HeroType type;
    // The order counts, since both kits are compared with this list element by element.
    std::vector<std::string> abilityIds;
};

class AllyContentTest : public test::AllyFixture, public ::testing::WithParamInterface<KindCase> {};

// Each partner's model and ability kit as the cooperative mode would take them.
TEST_P(AllyContentTest, TheModelAndKitOfEachKindLoadAndPlay) {
    const KindCase& kind = GetParam();
    const auto model = engine::Resources::Load(std::string(SelectHeroManager::kAllyPath) + kind.name);
    ASSERT_TRUE(model);
    engine::GameObject& copy = engine::Instantiate(*model, {1, 0, 1});
    auto* partner = copy.GetComponentInChildren<Ally>();
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->Type(), kind.type);
    const auto heroClass = engine::Resources::Load("HeroClasses/" + kind.name);
    ASSERT_TRUE(heroClass);
    // The partner starts at level 5, yet its abilities are expected at level 1 below: their level
    // comes from the ability data, not from the partner's.
    partner->Init(heroClass.get(), 5, 0, 10, 4, {1, 0, 1});
    Step();
    std::vector<std::string> data;
    // Each entry is an id with a flag, for example bearRage=True.
    for (const std::string& id : kind.abilityIds) data.push_back(id + "=True");
    partner->InitAbilities(kind.name + "Abilities", data);
    std::set<AttackTypeEnum> types;
    std::vector<std::string> held;
    for (AllyAbilityBase* ability : partner->Abilities()) {
        types.insert(ability->Type());
        held.push_back(ability->Id());
        EXPECT_EQ(ability->Level(), 1) << ability->Id();
    }
    EXPECT_EQ(held, kind.abilityIds);
    // Four abilities must fill four different attack types; two sharing a type would leave only
    // three in the set.
    EXPECT_EQ(types.size(), 4u);
    // The partner's data names the hero's abilities: the hero's kit holds the same ids in the same order.
    std::vector<std::string> heroKit;
    for (AbilityBase* ability : abilitiesManager->GetAbilities(kind.name + "Abilities"))
        heroKit.push_back(ability->Id());
    EXPECT_EQ(heroKit, kind.abilityIds);
    test::AllyTargetEnemy& enemy = MakeEnemy({1, 0, 4});
    ASSERT_TRUE(partner->SetAttackTarget(&enemy));
    // Only two of the four types are played, one straight after the other with no frame between,
    // so the second must be accepted while the first has just been asked for.
    for (const AttackTypeEnum type : {AttackTypeEnum::Default, AttackTypeEnum::First}) {
        EXPECT_TRUE(partner->PlayAbility(type)) << static_cast<int>(type);
    }
    // Two seconds at 60 frames a second give the started abilities time to run. The count covers
    // the whole test, including loading and Init.
    Step(120);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AllyContentTest,
    ::testing::Values(KindCase{"Bear", HeroType::Bear, {"bearSlidingKick", "bearRage", "bearWhirlwind", "bearQuake"}},
                      KindCase{"Fox", HeroType::Fox, {"foxFastAttack", "foxJerk", "foxBackstab", "foxLightningStrike"}},
                      KindCase{"Lion",
                               HeroType::Lion,
                               {"lionProtectionAura", "lionShieldImmortality", "lionRoundKick", "lionSmashingBlades"}},
                      KindCase{"Hawk",
                               HeroType::Hawk,
                               {"hawkCripplingShot", "hawkExplosiveBullet", "hawkQuadShot", "hawkExcellentShooter"}},
                      KindCase{
                          "Salamander",
                          HeroType::Salamander,
                          {"salamanderBurning", "salamanderFireBall", "salamanderExplosion", "salamanderMeteorRain"}},
                      KindCase{"Snake",
                               HeroType::Snake,
                               {"snakePoisonedBlades", "snakeInvisibility", "snakeStiflingCloud", "snakeFanDaggers"}},
                      KindCase{"Crow",
                               HeroType::Crow,
                               {"crowAccurateShot", "crowArrowOfFate", "crowShotTheCrow", "crowRainOfArrows"}},
                      KindCase{"Spider",
                               HeroType::Spider,
                               {"spiderStickyCobwebs", "spiderBite", "spiderPoisonBomb", "spiderPoisonousSphere"}}),
    [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace tarnvale
