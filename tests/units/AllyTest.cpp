/*
 * Checks the rules of a partner whose state is set from outside: health and mana are written to
 * it, damage doesn't touch it, and move orders don't move it. Most tests build the ally with
 * MakeAlly, which already runs Init at level 3, and then call one operation and read the ally, its
 * agent, its controller or the events it raised. Subscriptions made after MakeAlly therefore miss
 * what Init raises. Timed behaviour is checked by stepping frames at 60 a second, just before and
 * just after the expected moment.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/SceneData.h"
#include "tests/units/AllyTestSupport.h"

namespace tarnvale {
namespace {

class AllyTest : public test::AllyFixture {};

TEST_F(AllyTest, InitSetsTheClassAtTheLevelSpeedAndSpawns) {
    int spawns = 0;
    engine::GameObject& container = engine::GameObject::Create("Model");
    auto& made = engine::GameObject::Create("Ally", &container.GetTransform()).AddComponent<test::TestAlly>();
    const engine::Template templ = test::WarriorTemplate(AllyClass());
    // The ally is built by hand because the subscription must exist before Init raises OnSpawn;
    // MakeAlly would have run Init already.
    auto spawnCount = made.OnSpawn.Subscribe([&spawns](GamePerson&) { ++spawns; });
    made.Init(&templ, 7, 100, 12, 5.5f, {2, 0, 3});
    EXPECT_EQ(spawns, 1);
    EXPECT_EQ(made.Level(), 7);
    EXPECT_FLOAT_EQ(made.MoveSpeed(), 5.5f);
    EXPECT_EQ(made.Health(), made.MaxHealth());
    EXPECT_GT(made.MaxHealth(), 0);
    EXPECT_EQ(made.PersonType(), PersonType::Ally);
    EXPECT_TRUE(made.IsServerControlled());
    // Asking for client control changes nothing: the answer stays server-controlled.
    made.SetControlType(ControlTypeEnum::Client);
    EXPECT_TRUE(made.IsServerControlled());
}

TEST_F(AllyTest, ADamageOrderLeavesTheHealthAsTheServerSetIt) {
    Ally& partner = MakeAlly();
    test::AllyTargetEnemy& enemy = MakeEnemy({3, 0, 0});
    const int before = partner.Health();
    // Damage is tried on two paths: through the attack queue, which needs a frame to be worked
    // off, and by a direct TakeDamage call, which reports 0 dealt. Neither may lower the health.
    AttackManager::Instance()->ForceHit(std::make_shared<Damage>(&enemy, &partner, DamageTypeEnum::Physics, 50));
    Step();
    EXPECT_EQ(partner.Health(), before);
    EXPECT_FLOAT_EQ(partner.TakeDamage(DamageInfo(Damage(&enemy, &partner, DamageTypeEnum::Magic, 30))), 0);
    EXPECT_EQ(partner.Health(), before);
}

struct HealthCase {
    std::string name;
    int written;
    int stored;  // -1: the maximum
};

class AllyHealthTest : public AllyTest, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(AllyHealthTest, AServerHealthUpdateIsClampedAndNeverKills) {
    Ally& partner = MakeAlly();
    std::vector<int> reported;
    auto changes = partner.OnHealthChanged.Subscribe([&](GamePerson&, int health, int) { reported.push_back(health); });
    EXPECT_TRUE(partner.TrySetHealth(GetParam().written));
    // The maximum is read from the ally instead of written into the table, because it depends on
    // class and level. So 100000 is stored as MaxHealth(), and -40 as 0.
    const int expected = GetParam().stored < 0 ? partner.MaxHealth() : GetParam().stored;
    EXPECT_EQ(partner.Health(), expected);
    EXPECT_EQ(reported, std::vector<int>{expected});
    // Holds at a stored health of 0 too, so zero health isn't a test for death; code that wants to
    // know must ask IsDeath.
    EXPECT_FALSE(partner.IsDeath());
}

INSTANTIATE_TEST_SUITE_P(Updates, AllyHealthTest,
                         ::testing::Values(HealthCase{"Zero", 0, 0}, HealthCase{"Some", 120, 120},
                                           HealthCase{"AboveTheMaximum", 100000, -1}, HealthCase{"Negative", -40, 0}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(AllyTest, ManaIsHeldToTheChainsMaximumAndReportedAgainstZero) {
    Ally& partner = MakeAlly();
    std::vector<std::pair<int, int>> reported;
    auto changes =
        partner.OnManaChanged.Subscribe([&](GamePerson&, int mana, int max) { reported.emplace_back(mana, max); });
    const int chainMax = partner.Parameters().MaxMana();
    ASSERT_GT(chainMax, 0);
    EXPECT_TRUE(partner.TrySetMana(chainMax + 500));
    EXPECT_EQ(partner.Mana(), chainMax);
    EXPECT_TRUE(partner.TrySetMana(-3));
    EXPECT_EQ(partner.Mana(), 0);
    // The second number of the event is 0 both times, not the maximum. A listener that needs the
    // limit has to take it from Parameters().MaxMana(), as this test does.
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{chainMax, 0}, {0, 0}}));
}

TEST_F(AllyTest, TheAllyDealsAndResistsNothingOfItsOwn) {
    Ally& partner = MakeAlly();
    // The class settings give a base damage of 10, yet the ally answers 0, so these values don't
    // come from the class.
    EXPECT_FLOAT_EQ(partner.Damage(), 0);
    EXPECT_EQ(partner.DamageType(), DamageTypeEnum::None);
    EXPECT_FLOAT_EQ(partner.PhysicsResist(), 0);
    EXPECT_FLOAT_EQ(partner.CriticalDamageChance(), 0);
    EXPECT_FLOAT_EQ(partner.HealthRegenerationPerSecondPercent(), 0);
    EXPECT_FLOAT_EQ(partner.RotationSpeed(), 2);
}

TEST_F(AllyTest, MoveToAnswersTheAgentsDestinationWithoutMoving) {
    Ally& partner = MakeAlly({}, {1, 0, 1});
    const engine::Vector3 destination = agent->Destination();
    // The requested point is ignored and the agent's present destination comes back. Ten frames
    // later neither the destination nor the position has changed, so the order wasn't merely
    // delayed.
    EXPECT_EQ(partner.MoveTo({9, 0, 9}, 5), destination);
    Step(10);
    EXPECT_EQ(agent->Destination(), destination);
    EXPECT_LT(glm::distance(partner.Position(), engine::Vector3(1, 0, 1)), 0.01f);
    EXPECT_FALSE(partner.SetAimOfPersecution(&MakeEnemy({2, 0, 2})));
}

TEST_F(AllyTest, SetAttackTargetRefusesAbsentAndDeadTargets) {
    Ally& partner = MakeAlly();
    test::AllyTargetEnemy& enemy = MakeEnemy({3, 0, 0});
    EXPECT_FALSE(partner.SetAttackTarget(nullptr));
    enemy.KillSelf();
    EXPECT_FALSE(partner.SetAttackTarget(&enemy));
    // A refused target isn't remembered, so LastTarget is still null after both refusals.
    EXPECT_EQ(partner.LastTarget(), nullptr);
    test::AllyTargetEnemy& live = MakeEnemy({4, 0, 0});
    EXPECT_TRUE(partner.SetAttackTarget(&live));
    EXPECT_EQ(partner.LastTarget(), &live);
}

TEST_F(AllyTest, TryPlayAttackNeedsALiveLastTarget) {
    Ally& partner = MakeAlly();
    Step();
    test::AllyTargetEnemy& enemy = MakeEnemy({3, 0, 0});
    ASSERT_TRUE(partner.SetAttackTarget(&enemy));
    // The enemy was alive when it was accepted and dies afterwards, so TryPlayAttack has to look
    // at the target again at the time of the attack.
    enemy.KillSelf();
    EXPECT_FALSE(partner.TryPlayAttack(0));
    EXPECT_FALSE(Controller().GetTrigger("isAttack"));
    test::AllyTargetEnemy& live = MakeEnemy({4, 0, 0});
    ASSERT_TRUE(partner.SetAttackTarget(&live));
    EXPECT_TRUE(partner.TryPlayAttack(0));
    EXPECT_TRUE(Controller().GetTrigger("isAttack"));
}

TEST_F(AllyTest, AnAttackTypeOutsideTheKindsIsLoggedAndPlaysNothing) {
    Ally& partner = MakeAlly();
    Step();
    // A live target is set first, so the refusals below can only come from the attack type.
    ASSERT_TRUE(partner.SetAttackTarget(&MakeEnemy({3, 0, 0})));
    EXPECT_FALSE(partner.TryPlayAttack(7));
    EXPECT_FALSE(partner.TryPlayAttack(-1));
    EXPECT_FALSE(Controller().GetTrigger("isAttack"));
    EXPECT_FALSE(Controller().GetTrigger("isActivatedAbility"));
    EXPECT_TRUE(LogCapture().Contains("attack type 7 is none of 0..3"));
}

struct FacingCase {
    std::string name;
    // Also places the enemy; the ally stands at the origin, so this vector's length is the
    // distance between them.
    engine::Vector3 target;
    bool turns;
};

class AllyFacingTest : public AllyTest, public ::testing::WithParamInterface<FacingCase> {};

// The distance is measured before the height is dropped.
TEST_P(AllyFacingTest, TheAllyTurnsOnlyToATargetFartherThanTheFilter) {
    Ally& partner = MakeAlly();
    test::AllyTargetEnemy& enemy = MakeEnemy(GetParam().target);
    ASSERT_TRUE(partner.SetAttackTarget(&enemy));
    const engine::Quaternion before = partner.Rotation();
    Step(5);
    EXPECT_EQ(engine::Angle(before, partner.Rotation()) > 1.0f, GetParam().turns);
}

// CloseAside is 0.3 away and stays inside the filter. CloseButHigh has the same flat distance, but
// its height makes it about 1.04, the square root of 0.09 + 1, so the ally turns.
INSTANTIATE_TEST_SUITE_P(Distances, AllyFacingTest,
                         ::testing::Values(FacingCase{"CloseAside", {0.3f, 0, 0}, false},
                                           FacingCase{"CloseButHigh", {0.3f, 1, 0}, true},
                                           FacingCase{"FarAside", {3, 0, 0}, true}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(AllyTest, TwoInitsLeaveOneShotOnTheHitEvent) {
    Ally& partner = MakeAlly();
    // This is the second Init, as MakeAlly ran the first. It must replace the hit binding rather
    // than add one, or each hit would fire two shots.
    partner.Init(&classTemplate, 4, 0, 10, 4, {0, 0, 0});
    EXPECT_EQ(animation->OnAttackHitted.SubscriberCount(), 1);
    EXPECT_EQ(partner.Level(), 4);
    EXPECT_GT(partner.MaxHealth(), 0);
}

TEST_F(AllyTest, PauseOfAnInactiveAllyPausesTheAnimationButNotTheAgent) {
    Ally& partner = MakeAlly();
    partner.GetGameObject().SetActive(false);
    partner.Pause();
    EXPECT_TRUE(partner.IsPaused());
    EXPECT_TRUE(animation->IsPause());
    EXPECT_FALSE(agent->IsPaused());
    partner.GetGameObject().SetActive(true);
    // Resume clears the pause taken while inactive, so the second Pause starts from an unpaused
    // ally and, with the object active again, reaches the agent.
    partner.Resume();
    partner.Pause();
    EXPECT_TRUE(agent->IsPaused());
}

TEST_F(AllyTest, DeathIsOnceAndTheModelGoesFiveSecondsLater) {
    Ally& partner = MakeAlly();
    int deaths = 0;
    auto counted = partner.OnDeath.Subscribe([&deaths](GamePerson&) { ++deaths; });
    // A reference that turns false once the object is destroyed, which a raw pointer couldn't
    // show. It is taken before the kill, while the parent is certain to be there.
    engine::Ref<engine::GameObject> model(&partner.Parent()->GetGameObject());
    partner.KillSelf();
    partner.KillSelf();
    EXPECT_EQ(deaths, 1);
    // After death the base parameters are gone, so callers must check for null before using them.
    EXPECT_EQ(partner.BaseParameters(), nullptr);
    EXPECT_FALSE(partner.CachedCollider()->Enabled());
    EXPECT_TRUE(Controller().GetTrigger("isDie"));
    // 4.8 s is 288 frames, and the model must still exist. Thirty more make 318 frames, or 5.3 s,
    // which puts its removal between the two checks.
    Step(static_cast<int>(4.8f * 60));
    EXPECT_TRUE(model);
    Step(30);
    EXPECT_FALSE(model);
}

TEST_F(AllyTest, ARespawnBringsTheAllyBackWithOneShotBindingAndTellsSo) {
    Ally& partner = MakeAlly({}, {2, 0, 2});
    int respawns = 0;
    auto counted = partner.OnRespawn.Subscribe([&respawns](Ally&) { ++respawns; });
    // Disabled by hand to stand for what death does, so that the check below proves Respawn turns
    // it on again.
    partner.CachedCollider()->SetEnabled(false);
    partner.Respawn();
    partner.Respawn();
    EXPECT_EQ(respawns, 2);
    EXPECT_FALSE(partner.IsDeath());
    EXPECT_TRUE(partner.CachedCollider()->Enabled());
    // Both respawns raise OnRespawn, but the hit event keeps a single subscriber, so a shot isn't
    // doubled by coming back.
    EXPECT_EQ(animation->OnAttackHitted.SubscriberCount(), 1);
    EXPECT_LT(glm::distance(agent->Destination(), engine::Vector3(2, 0, 2)), 0.01f);
}

TEST_F(AllyTest, AKillRaisesOnKillAndALevelRaisesOnLevelChanged) {
    Ally& partner = MakeAlly();
    int kills = 0;
    std::vector<int> levels;
    auto killed = partner.OnKill.Subscribe([&kills](Ally&) { ++kills; });
    auto levelled = partner.OnLevelChanged.Subscribe([&levels](Ally&, int level) { levels.push_back(level); });
    partner.KilledEnemy();
    partner.SetLevel(9);
    EXPECT_EQ(kills, 1);
    // Only the 9 is listed: the level given to Init was set before this subscription existed.
    EXPECT_EQ(levels, std::vector<int>{9});
    EXPECT_EQ(partner.Level(), 9);
}

TEST_F(AllyTest, AnEffectPlaysForItsDurationAndATenthMore) {
    Ally& partner = MakeAlly();
    auto& effect = Effect("Effect");
    partner.ActivateEffect(effect);
    EXPECT_TRUE(effect.IsEmitting());
    // One second and a tenth make 66 frames. At 63 the effect still plays, and at 67 it has been
    // stopped, although it loops.
    Step(63);
    EXPECT_TRUE(effect.IsEmitting());
    Step(4);
    EXPECT_FALSE(effect.IsEmitting());
}

struct HeroTypeFieldCase {
    const char* name;
    // The model's heroType as authored, in JSON.
    const char* authored;
    HeroType expected;
    // True when exactly one error that mentions heroType is expected; otherwise no error may be
    // logged.
    bool logged;
};

class AllyHeroTypeFieldTest : public AllyTest, public ::testing::WithParamInterface<HeroTypeFieldCase> {};

// A hero with no ally kind of its own is a plain ally named by its model;
// a name it cannot read leaves an ally of no hero that still lives.
TEST_P(AllyHeroTypeFieldTest, APlainAllyAnswersTheHeroItsModelNames) {
    const HeroTypeFieldCase& c = GetParam();
    // The authored value goes into the JSON as it stands, so its quotes are part of the case:
    // "Crow" arrives as a string, 6 as a number.
    const std::string text =
        R"({"name": "Partner", "components": [{"type": "AllyMovementAgent", "avatar": "Ally", "proxy": "Proxy"}],
            "children": [{"name": "Ally", "components": [{"type": "AnimationController", "controller": "Ally"},
                                                         {"type": "Ally", "heroType": )" +
        std::string(c.authored) + R"(}, {"type": "AllyAnimation"}, {"type": "Collider"}]},
                         {"name": "Proxy", "components": [{"type": "Rigidbody", "isKinematic": true}]}]})";
    const auto data = engine::SceneData::Parse(text, "Partner.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    engine::GameObject& copy = engine::Instantiate(engine::SceneData::MakeTemplate(data, "Test/Partner"), {1, 0, 1});
    auto* partner = copy.GetComponentInChildren<Ally>();
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->Type(), c.expected);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), c.logged ? 1 : 0);
    if (c.logged) {
        EXPECT_TRUE(LogCapture().Contains("heroType"));
    }

    // MakeAlly isn't used here, so the class template must be filled by hand before Init gets its
    // address. As a fixture member it lives through the steps below. The fixture's ally pointer
    // stays null, so Controller() can't be used in this test.
    classTemplate = test::WarriorTemplate(AllyClass());
    partner->Init(&classTemplate, 2, 0, 10, 4, {1, 0, 1});
    Step(3);
    EXPECT_FALSE(partner->IsDeath());
    EXPECT_EQ(partner->Level(), 2);
    EXPECT_EQ(partner->Health(), partner->MaxHealth());
}

// The match is exact, including case: "Crow" is read, while "crow" gives HeroType::None and an
// error, just like an unknown name or a number.
INSTANTIATE_TEST_SUITE_P(Fields, AllyHeroTypeFieldTest,
                         ::testing::Values(HeroTypeFieldCase{"Crow", R"("Crow")", HeroType::Crow, false},
                                           HeroTypeFieldCase{"Spider", R"("Spider")", HeroType::Spider, false},
                                           HeroTypeFieldCase{"UnknownName", R"("Dragon")", HeroType::None, true},
                                           HeroTypeFieldCase{"OtherCase", R"("crow")", HeroType::None, true},
                                           HeroTypeFieldCase{"Number", "6", HeroType::None, true}),
                         [](const ::testing::TestParamInfo<HeroTypeFieldCase>& tested) {
                             // The name is a C string in this struct, and the suffix function has
                             // to return a std::string.
                             return std::string(tested.param.name);
                         });

}  // namespace
}  // namespace tarnvale
