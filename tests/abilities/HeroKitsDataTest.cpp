// The bear's, the lion's and the fox's kits as the data folder holds them.
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/BearQuake.h"
#include "abilities/BearRage.h"
#include "abilities/BearSlidingKick.h"
#include "abilities/BearWhirlwind.h"
#include "abilities/FoxBackstab.h"
#include "abilities/FoxFastAttack.h"
#include "abilities/FoxJerk.h"
#include "abilities/FoxLightningStrike.h"
#include "abilities/LionProtectionAura.h"
#include "abilities/LionRoundKick.h"
#include "abilities/LionShieldImmortality.h"
#include "abilities/LionSmashingBlades.h"
#include "platform/engine/ObjectPool.h"
#include "presentation/GamePlayEffect.h"
#include "tests/abilities/HeroKitSupport.h"

namespace tarnvale {
namespace {

// One row per kit. The ids and kinds are compared with what the manager returns index by index, so
// their order matters as much as their content. The key also becomes the test's name suffix, so it
// must be unique within its suite and hold only letters, digits or underscores.
struct KitCase {
    std::string key;
    std::vector<std::string> ids;
    std::vector<AttackTypeEnum> kinds;
};

class HeroKitsDataTest : public test::HeroKitFixture, public ::testing::WithParamInterface<KitCase> {
protected:
    // The base goes first because it builds the level that the manager joins. The closing step
    // runs one frame with the manager in the scene before a test body asks it for abilities.
    void SetUp() override {
        HeroKitFixture::SetUp();
        manager = &engine::GameObject::Create("AbilitiesManager").AddComponent<AbilitiesManager>();
        Step();
    }
    AbilitiesManager* manager = nullptr;
};

TEST_P(HeroKitsDataTest, FourAbilitiesInPriorityOrderWithDistinctNodesAndReadableTrees) {
    test::KitHero& owner = MakeKitHero(1000);
    const auto abilities = manager->GetAbilities(GetParam().key);
    // An assertion, not an expectation: the code below reads the first element, which would be out
    // of bounds in an empty list.
    ASSERT_EQ(abilities.size(), 4u);
    std::vector<std::string> ids;
    std::vector<AttackTypeEnum> kinds;
    std::vector<std::string> nodeIds;
    for (AbilityBase* ability : abilities) {
        ids.push_back(ability->Id());
        kinds.push_back(ability->Type());
        // Id and kind are read before this call, the nodes only after it. The node checks also
        // come before any LevelUp, so they see the ability just as Init left it.
        ability->Init(owner, "");
        EXPECT_FALSE(ability->RootNodes().empty()) << ability->Id() << " has its talent nodes";
        for (AbilityParameters* node : ability->RootNodes()) {
            nodeIds.push_back(node->NodeId());
            EXPECT_EQ(ability->GetNodeLevelData(node->NodeId()), node);
            // The pair that fails is a node open to levelling on an ability that is still closed.
            // An open ability may have nodes in either state, and a closed one passes when its
            // nodes are all unavailable.
            EXPECT_FALSE(node->IsAvailableToLevelUp() && !ability->IsOpen())
                << node->NodeId() << " waits for its ability to be learned";
        }
        // LevelUp has to come before the two numbers are read, so that they are those of a learned
        // ability. Abilities that report no cooldown are left alone, as neither a cooldown nor a
        // mana cost is demanded of them.
        if (ability->IsCooldownAbility()) {
            ability->LevelUp();
            EXPECT_GT(ability->Parameters().Cooldown(), 0) << ability->Id() << " cools down";
            EXPECT_GT(ability->ManaCost(), 0) << ability->Id() << " costs mana";
        }
    }
    EXPECT_EQ(ids, GetParam().ids);
    EXPECT_EQ(kinds, GetParam().kinds);
    EXPECT_EQ(abilities[0]->Priority(), 1) << "the hero's model lights the passive's aura for priority 1";
    // Finding equal neighbours reveals every duplicate only in a sorted list: b, a, b has none
    // side by side, while a, b, b has. The list spans the whole kit, so an id shared by two
    // abilities fails just like one repeated inside a single ability.
    std::sort(nodeIds.begin(), nodeIds.end());
    EXPECT_EQ(std::adjacent_find(nodeIds.begin(), nodeIds.end()), nodeIds.end()) << "node ids are unique";
    // A kit can return the right values and still complain while it is loaded, initialised or
    // levelled, so even a warning fails the test.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Warning), 0);
}

using K = AttackTypeEnum;

// The passive comes first in every kit: a hero's model lights its passive's
// aura for the learned ability of priority 1.
INSTANTIATE_TEST_SUITE_P(
    Kits, HeroKitsDataTest,
    ::testing::Values(KitCase{"BearAbilities",
                              {"bearSlidingKick", "bearRage", "bearWhirlwind", "bearQuake"},
                              {K::Default, K::First, K::Second, K::Third}},
                      KitCase{"LionAbilities",
                              {"lionProtectionAura", "lionShieldImmortality", "lionRoundKick", "lionSmashingBlades"},
                              {K::Default, K::First, K::Second, K::Third}},
                      KitCase{"FoxAbilities",
                              {"foxFastAttack", "foxJerk", "foxBackstab", "foxLightningStrike"},
                              {K::Default, K::First, K::Second, K::Third}},
                      KitCase{"CrowAbilities",
                              {"crowAccurateShot", "crowArrowOfFate", "crowShotTheCrow", "crowRainOfArrows"},
                              {K::Default, K::First, K::Second, K::Third}},
                      KitCase{
                          "SalamanderAbilities",
                          {"salamanderBurning", "salamanderFireBall", "salamanderExplosion", "salamanderMeteorRain"},
                          {K::Default, K::First, K::Second, K::Third}}),
    [](const auto& tested) { return tested.param.key; });

// The same test over more kits. A second instantiation of one fixture needs its own prefix, which
// keeps the full test names apart.
INSTANTIATE_TEST_SUITE_P(
    SpiderHawkSnake, HeroKitsDataTest,
    ::testing::Values(KitCase{"SpiderAbilities",
                              {"spiderStickyCobwebs", "spiderBite", "spiderPoisonBomb", "spiderPoisonousSphere"},
                              {K::Default, K::First, K::Second, K::Third}},
                      KitCase{"HawkAbilities",
                              {"hawkCripplingShot", "hawkExplosiveBullet", "hawkQuadShot", "hawkExcellentShooter"},
                              {K::Default, K::First, K::Second, K::Third}},
                      KitCase{"SnakeAbilities",
                              {"snakePoisonedBlades", "snakeInvisibility", "snakeStiflingCloud", "snakeFanDaggers"},
                              {K::Default, K::First, K::Second, K::Third}}),
    [](const auto& tested) { return tested.param.key; });

// Borrows the manager's set-up for tests without a row. GetParam has no value under TEST_F and
// aborts, so tests of this class must not call it.
class FoxKitDataTest : public HeroKitsDataTest {};

// Follows one backstab through its stages: held with a dark aura, run, lit by the animation event,
// then answering a hit on the fox with a blow and a pooled effect.
TEST_F(FoxKitDataTest, TheBackstabsAuraAndHitEffectComeFromTheKit) {
    test::KitHero& fox = MakeKitHero();
    auto& attacker = Enemy({1, 0, 0});
    const auto abilities = manager->GetAbilities("FoxAbilities");
    ASSERT_EQ(abilities.size(), 4u);
    // Index 2 relies on the order that the FoxAbilities row above pins down. The cast also proves
    // that the data names the right class.
    auto* backstab = dynamic_cast<FoxBackstab*>(abilities[2]);
    ASSERT_NE(backstab, nullptr);
    backstab->Init(fox, "True");
    // The hero shows received hits to the abilities in its container, so without this the later
    // hit would never reach the backstab.
    fox.Abilities().Add(*backstab);
    ASSERT_NE(backstab->AuraEffect(), nullptr);
    EXPECT_FALSE(backstab->AuraEffect()->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(backstab->Run());
    // Running the ability is not enough to light the aura. The test stands in for the animation
    // and raises the event by hand.
    bridge->OnCustomTwoCall.Raise();
    EXPECT_TRUE(backstab->AuraEffect()->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(backstab->HitEnemyCounter(), 2);
    // The hit only enters the damage queue here. The step after it lets the queue deliver it to
    // the fox.
    AttackManager::Instance()->Hit(&attacker, &fox, DamageTypeEnum::None, 1);
    Step();
    const auto effect = engine::Resources::Load("Effects/BackstabHit");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(engine::ObjectPool::SleepingCount(*effect), 0) << "one hit effect is out playing";
    // The effect's one second and a quarter to spare. The sleeping count then goes from 0 to 1,
    // which shows that the object was returned for reuse.
    Run(1.25f);
    EXPECT_EQ(engine::ObjectPool::SleepingCount(*effect), 1) << "back in the pool after its second";
    // The test only sent a hit at the fox, so the one recorded on the attacker is the answering
    // blow, and it came once.
    EXPECT_EQ(attacker.hits.size(), 1u);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace tarnvale
