/*
 * Drives the partner's abilities on a test ally and checks what they show, launch or count. Most
 * ability tests follow one path: make the ally, create the ability with Held, call Run to start
 * its animation, then raise one of the animation's custom events to make it take effect. Shots and
 * meteor rains are built from templates registered in SetUp and note themselves in file-wide
 * lists, which SetUp empties so that no test sees another's entries. Other tests start from the
 * partner's data strings or a kit key and check which abilities come out, in what order and at
 * what level.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesContainer.h"
#include "abilities/AbilitiesManager.h"
#include "abilities/AllyAbilitiesManager.h"
#include "abilities/AllyAnimationAbilities.h"
#include "abilities/AllyFoxBackstab.h"
#include "abilities/AllyFoxJerk.h"
#include "abilities/AllyFoxLightningStrike.h"
#include "abilities/AllyHawkExcellentShooter.h"
#include "abilities/AllyHawkQuadShot.h"
#include "abilities/AllyPassiveAbilities.h"
#include "abilities/AllySalamanderFireball.h"
#include "abilities/AllySalamanderMeteorRain.h"
#include "abilities/AllySnakeInvisibility.h"
#include "combat/Damage.h"
#include "combat/DamageInfo.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/flow/Timer.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Resources.h"
#include "presentation/GamePlayEffect.h"
#include "presentation/MeteorRainGamePlayEffect.h"
#include "tests/units/AllyTestSupport.h"
#include "units/FoxHeroAlly.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

// A shot that notes every launch: whom it aims at and the order it carries.
struct Launch {
    // Null when the shot was launched with an empty damage order.
    GamePerson* target;
    // Null when the shot was launched at a bare target, which is how a test tells the two kinds of
    // launch apart.
    std::shared_ptr<Damage> damage;
};
// Kept outside the fixture because the shots are built by a template and have no way to reach the
// running test.
std::vector<Launch> g_launches;

// Both overloads of Init are overridden, so a launch is noted whichever way the ability starts it.
// The base still does its own work afterwards.
class NotingShot final : public ShotObject {
public:
    void Init(std::shared_ptr<Damage> damage) override {
        // The target is read and the order copied before the next line moves the pointer away.
        g_launches.push_back({damage ? damage->Target() : nullptr, damage});
        ShotObject::Init(std::move(damage));
    }
    void Init(GamePerson* target) override {
        g_launches.push_back({target, nullptr});
        ShotObject::Init(target);
    }
};

// Marks where a meteor rain came out of the pool.
std::vector<engine::Vector3> g_meteorsAt;
class MeteorProbe final : public engine::Component {
protected:
    // The position is read once, at creation, so a rain that was made first and moved afterwards
    // would be noted at the wrong place.
    void OnCreate() override { g_meteorsAt.push_back(GetTransform().Position()); }
};

// Takes effect on its first custom call, counting.
class TestAllyStrike final : public AllyAbilityBase {
public:
    using Settings = AllyAbilityBase::Settings;
    // Counts how often the ability took effect, not how often it was run.
    int effects = 0;
    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
    bool IsActive() override { return active; }
    bool Run() override { return RunOnAnimationEvent(false); }
    void Stop() override {}
    // Set by hand in the tests, so that an ability can be made busy without running it.
    bool active = false;

protected:
    void ActivateAbility() override {
        // Stops listening before counting, which makes a second event of the same animation do
        // nothing until the ability is run again.
        StopListenActivation();
        ++effects;
    }
};

class AllyAbilitiesTest : public test::AllyFixture {
protected:
    void SetUp() override {
        test::AllyFixture::SetUp();
        g_launches.clear();
        g_meteorsAt.clear();
        // The three templates below are registered under the paths that the tests write into their
        // settings. Each build function runs for the copy being made, so every copy gets its own
        // components.
        engine::Template effect;
        effect.name = "AllyHit";
        effect.build = [](engine::GameObject& root) { root.AddComponent<GamePlayEffect>(); };
        engine::Resources::RegisterTemplate("Effects/AllyHitTest", effect);
        engine::Template shot;
        shot.name = "AllyShot";
        shot.build = [](engine::GameObject& root) { root.AddComponent<NotingShot>(); };
        engine::Resources::RegisterTemplate("Shots/AllyShotTest", shot);
        engine::Template meteors;
        meteors.name = "AllyMeteors";
        meteors.build = [](engine::GameObject& root) {
            root.AddComponent<MeteorProbe>();
            root.AddComponent<MeteorRainGamePlayEffect>();
        };
        engine::Resources::RegisterTemplate("Effects/AllyMeteorsTest", meteors);
    }

    // An ability of the kind with its bag, opened by the partner's data and held by the ally.
    template <class T>
    T& Held(typename T::Settings settings, Parameters bag, const std::string& id = "ability") {
        // The id, the node id and the base values are overwritten here, so a caller fills in only
        // the settings special to the kind. For example, the id "quad" gives the node id
        // "quadNode".
        settings.id = id;
        settings.nodeId = id + "Node";
        settings.baseValue = std::move(bag);
        T& ability = engine::GameObject::Create(id).AddComponent<T>(settings);
        // An ally must have been made by now, since it is dereferenced here. "True" opens the
        // ability, without which its base values would not reach the bag.
        ability.Init(*ally, "True");
        ally->AbilitiesContainer().Add(ability);
        return ability;
    }
    template <class T>
    T& Held(Parameters bag, const std::string& id = "ability") {
        // Shorthand for kinds that need no settings of their own beyond the bag.
        return Held<T>(typename T::Settings{}, std::move(bag), id);
    }

    // Which enemies got a hit effect, in the order the effects were made.
    std::vector<int> EffectOrder(const std::vector<test::AllyTargetEnemy*>& enemies) {
        // Pairs each effect's instance id with the index of the enemy it hangs under. Sorting by
        // id gives the order of creation, which relies on later objects getting higher ids. For
        // instance, id 40 under enemy 0 and id 41 under enemy 1 give the order 0, 1.
        std::vector<std::pair<int, int>> made;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            for (GamePlayEffect* effect : enemies[i]->GetGameObject().GetComponentsInChildren<GamePlayEffect>(true)) {
                made.emplace_back(effect->GetGameObject().InstanceId(), static_cast<int>(i));
            }
        }
        std::sort(made.begin(), made.end());
        std::vector<int> order;
        for (const auto& [id, index] : made) order.push_back(index);
        return order;
    }
};

// ---- the base

TEST_F(AllyAbilitiesTest, LevelDataWritesTheOpenFlagThenEveryNodeDepthFirst) {
    MakeAlly();
    // Builds one node of the tree. Children are passed in, so they have to be built before their
    // parent.
    const auto node = [](const std::string& id, std::vector<engine::Ref<AbilityParameters>> next = {}) {
        AbilityParameters::Settings settings;
        settings.nodeId = id;
        settings.maxLevel = 3;
        settings.nextParameters = std::move(next);
        return engine::Ref<AbilityParameters>(
            &engine::GameObject::Create(id).AddComponent<AbilityParameters>(settings));
    };
    const engine::Ref<AbilityParameters> child = node("child");
    TestAllyStrike::Settings settings;
    settings.id = "strike";
    // The tree is first with child below it, then second. Depth first, child is written before
    // second.
    settings.parameters = {node("first", {child}), node("second")};
    auto& ability = engine::GameObject::Create("Strike").AddComponent<TestAllyStrike>(settings);
    ability.Init(*ally, "False;child|2");
    // Nodes that the data does not name are still written out, at level 0.
    EXPECT_EQ(ability.LevelData(), "False;first|0;child|2;second|0");
    ability.Init(*ally, "True;second|1");
    // The second Init names only second, and child keeps its 2 from the first: data that leaves a
    // node out does not reset it.
    EXPECT_EQ(ability.LevelData(), "True;first|0;child|2;second|1");
    // The nodes add up to 0 + 2 + 1 = 3, and the open ability itself counts for one more.
    EXPECT_EQ(ability.LevelSum(), 4);
}

TEST_F(AllyAbilitiesTest, AnUnreadableLevelDataFieldIsLoggedAndLeavesTheFlag) {
    MakeAlly();
    TestAllyStrike::Settings settings;
    settings.id = "strike";
    auto& ability = engine::GameObject::Create("Strike").AddComponent<TestAllyStrike>(settings);
    // Both fields are broken: "perhaps" is no flag and "x" is no level. Two separate log entries
    // show that a bad flag does not stop the nodes from being read.
    ability.Init(*ally, "perhaps;node|x");
    EXPECT_FALSE(ability.Upgraded());
    EXPECT_TRUE(LogCapture().Contains("open flag of the partner's data is unreadable"));
    EXPECT_TRUE(LogCapture().Contains("node entry of the partner's data is unreadable"));
}

TEST_F(AllyAbilitiesTest, LevelUpRaisesOnceAndLevelDowngradeAlways) {
    MakeAlly();
    auto& ability = engine::GameObject::Create("Strike").AddComponent<TestAllyStrike>(TestAllyStrike::Settings{});
    // Empty data leaves the ability closed at level 0, so the first LevelUp is a real change.
    ability.Init(*ally, "");
    int changes = 0;
    auto counted = ability.OnAbilityLevelChanged.Subscribe([&changes](AllyAbilityBase&) { ++changes; });
    ability.LevelUp();
    ability.LevelUp();
    // The first call goes from 0 to 1 and raises the event; the second finds the ability already
    // open and raises nothing.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ability.Level(), 1);
    ability.LevelDowngrade();
    ability.LevelDowngrade();
    // Both downgrades raise, although the second one starts at level 0 already: 1 + 2 = 3.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(ability.Level(), 0);
}

TEST_F(AllyAbilitiesTest, TheBagOfAClosedAbilityHoldsNoBaseValues) {
    MakeAlly();
    TestAllyStrike::Settings settings;
    settings.baseValue = Parameters{{P::RADIUS, "5"}};
    auto& ability = engine::GameObject::Create("Strike").AddComponent<TestAllyStrike>(settings);
    ability.Init(*ally, "False");
    // The base value "5" is in the settings all along, but a closed ability reads 0 as if the
    // radius were missing.
    EXPECT_FLOAT_EQ(ability.Parameters().Radius(), 0);
    ability.Init(*ally, "True");
    EXPECT_FLOAT_EQ(ability.Parameters().Radius(), 5);
}

TEST_F(AllyAbilitiesTest, CanActiveNeedsOpenOwnedAndIdle) {
    auto& ability = engine::GameObject::Create("Strike").AddComponent<TestAllyStrike>(TestAllyStrike::Settings{});
    // Opened before any ally exists, so the only thing lacking at the first check is an owner. The
    // later checks change one condition at a time.
    ability.LevelUp();
    EXPECT_FALSE(ability.CanActive());
    MakeAlly();
    ability.Init(*ally, "False");
    EXPECT_FALSE(ability.CanActive());
    ability.Init(*ally, "True");
    EXPECT_TRUE(ability.CanActive());
    ability.active = true;
    EXPECT_FALSE(ability.CanActive());
}

TEST_F(AllyAbilitiesTest, AnAnimationAbilityTakesEffectOnceOnItsMoment) {
    MakeAlly();
    auto& strike = Held<TestAllyStrike>(Parameters{});
    int started = 0;
    auto counted = strike.OnAbilityAnimationStarted.Subscribe([&started](AllyAbilityBase&) { ++started; });
    EXPECT_TRUE(strike.Run());
    // The start is announced by Run itself, before any event of the animation has come.
    EXPECT_EQ(started, 1);
    animation->OnCustomOneCall.Raise();
    // The second event is raised on purpose: the ability stopped listening when it took effect, so
    // the count stays at 1.
    animation->OnCustomOneCall.Raise();
    EXPECT_EQ(strike.effects, 1);
}

TEST_F(AllyAbilitiesTest, PassivesRunEvenClosedAndADeadAllyPlaysNothing) {
    MakeAlly();
    auto& passive = engine::GameObject::Create("Kick").AddComponent<AllyBearSlidingKick>(AllyAbilityBase::Settings{});
    passive.Init(*ally, "False");
    // The passive was initialised with "False", yet it runs and counts as active.
    EXPECT_TRUE(passive.Run());
    EXPECT_TRUE(passive.IsActive());
    auto& rage = Held<AllyBearRage>(Parameters{}, "rage");
    int started = 0;
    auto counted = rage.OnAbilityAnimationStarted.Subscribe([&started](AllyAbilityBase&) { ++started; });
    // The rage is open and held, so the ally's death is the only reason left for Run to refuse. No
    // start may be announced either, or an animation would play on a dead ally.
    ally->KillSelf();
    EXPECT_FALSE(rage.Run());
    EXPECT_EQ(started, 0);
}

TEST_F(AllyAbilitiesTest, AKindShowsItsPassiveLookOnlyOnceItIsLearned) {
    FoxHeroAlly::Settings settings;
    engine::ParticleEmitter& fastAttack = Effect("FastAttack");
    settings.fastAttackEffect = &fastAttack;
    MakeAlly<FoxHeroAlly>(settings);
    AllyAbilityBase::Settings passive;
    passive.id = "foxFastAttack";
    passive.priority = 1;
    auto& ability = engine::GameObject::Create("FastAttack").AddComponent<AllyFoxFastAttack>(passive);
    ability.Init(*ally, "False");
    // The same ability is reported twice, first closed and then open, so the emitter's state can
    // depend only on whether it has been learned.
    ally->AbilitiesChanged(ability);
    EXPECT_FALSE(fastAttack.IsEmitting());
    ability.LevelUp();
    ally->AbilitiesChanged(ability);
    EXPECT_TRUE(fastAttack.IsEmitting());
}

// ---- the ally's abilities from the partner's data

class AllyDataTest : public AllyAbilitiesTest {
protected:
    void SetUp() override {
        AllyAbilitiesTest::SetUp();
        // The kit is built to catch two mistakes: "jerk" is the tail of "superjerk", and the
        // ability made first has the higher priority number.
        engine::Template kit;
        kit.name = "TestAllyKit";
        kit.build = [](engine::GameObject& root) {
            AllyAbilityBase::Settings jerk;
            jerk.id = "jerk";
            jerk.priority = 2;
            engine::GameObject::Create("Jerk", &root.GetTransform()).AddComponent<AllyBearRage>(jerk);
            AllyAbilityBase::Settings superJerk;
            superJerk.id = "superjerk";
            superJerk.priority = 1;
            engine::GameObject::Create("SuperJerk", &root.GetTransform()).AddComponent<AllyBearQuake>(superJerk);
        };
        engine::Resources::RegisterTemplate("AllyAbilities/TestAllyKit", kit);
        // The ally is made here, so the tests of this fixture can call InitAbilities straight
        // away.
        MakeAlly();
    }
    std::vector<std::string> HeldIds() {
        std::vector<std::string> ids;
        // Written as id=data, the same form the partner's data uses, so the results can be
        // compared with the input directly.
        for (AllyAbilityBase* ability : ally->Abilities()) ids.push_back(ability->Id() + "=" + ability->LevelData());
        return ids;
    }
};

TEST_F(AllyDataTest, AnEmptyDataListAddsNoAbility) {
    // The kit exists and holds two abilities, but an ability without an entry of its own is not
    // given to the ally.
    ally->InitAbilities("TestAllyKit", {});
    EXPECT_TRUE(ally->Abilities().empty());
}

// One ability's id inside another's entry must not feed it.
TEST_F(AllyDataTest, AnAbilityTakesOnlyTheEntryThatStartsWithItsIdAndEquals) {
    // The text "jerk=True" also occurs inside this entry, from its sixth letter on. A plain
    // substring search would wrongly open jerk as well.
    ally->InitAbilities("TestAllyKit", {"superjerk=True"});
    EXPECT_EQ(HeldIds(), std::vector<std::string>{"superjerk=True"});
}

TEST_F(AllyDataTest, TheAbilitiesComeInPriorityOrderWithTheirOwnData) {
    ally->InitAbilities("TestAllyKit", {"jerk=False", "superjerk=True", "jerk=True"});
    // The lower priority number comes first, whatever the order of the entries. Of the two entries
    // for jerk the first one counts, so it stays closed.
    EXPECT_EQ(HeldIds(), (std::vector<std::string>{"superjerk=True", "jerk=False"}));
    // The open superjerk answers to Third, while no open ability answers to First.
    EXPECT_TRUE(ally->PlayAbility(AttackTypeEnum::Third));
    EXPECT_FALSE(ally->PlayAbility(AttackTypeEnum::First));
}

// Notes every ability change it is told of, with the ability's level then.
class NotingAlly final : public Ally {
public:
    // The level is written down as text during the call, so later changes to the ability cannot
    // alter an earlier entry.
    std::vector<std::string> changes;
    HeroType Type() const override { return HeroType::Bear; }
    void AbilitiesChanged(AllyAbilityBase& ability) override {
        changes.push_back(ability.Id() + ":" + std::to_string(ability.Level()));
    }
};

TEST_F(AllyDataTest, TheKindHearsOfEachAbilityAtSetUpAndAtEveryLevelChange) {
    // Takes the place of the fixture's plain ally, so the kit is set up on this one.
    auto& noting = MakeAlly<NotingAlly>();
    noting.InitAbilities("TestAllyKit", {"jerk=False"});
    ASSERT_EQ(noting.Abilities().size(), 1u);
    noting.Abilities().front()->LevelUp();
    // The first entry comes from the set-up, with the ability closed at 0, and the second from
    // LevelUp. A kind can therefore rely on hearing the starting level too.
    EXPECT_EQ(noting.changes, (std::vector<std::string>{"jerk:0", "jerk:1"}));
}

TEST_F(AllyDataTest, TheAbilitiesManagerDestroysTheAllyCopiesBeforeARelease) {
    ally->InitAbilities("TestAllyKit", {"jerk=True"});
    EXPECT_EQ(abilitiesManager->InstanceCount(), 1);
    LevelLoader::OnNeedPrepareToRelease.Raise();
    // Destroyed objects leave at the end of the frame, so the count is read only after a step. The
    // ally's own list must be empty as well, or it would point at destroyed abilities.
    Step();
    EXPECT_EQ(abilitiesManager->InstanceCount(), 0);
    EXPECT_TRUE(ally->Abilities().empty());
}

// ---- the ally abilities manager

class AllyAbilitiesManagerTest : public AllyAbilitiesTest {
protected:
    void SetUp() override {
        AllyAbilitiesTest::SetUp();
        engine::Template kit;
        kit.name = "TestAllyHeroKit";
        kit.build = [](engine::GameObject& root) {
            AllyAbilityBase::Settings settings;
            settings.id = "strike";
            engine::GameObject::Create("Strike", &root.GetTransform()).AddComponent<TestAllyStrike>(settings);
        };
        // The manager is asked for the bare key, while the template is registered under the
        // "Abilities/" folder.
        engine::Resources::RegisterTemplate("Abilities/TestAllyHeroKit", kit);
        manager = &engine::GameObject::Create("AllyAbilities").AddComponent<AllyAbilitiesManager>();
        Step();
    }
    AllyAbilitiesManager* manager = nullptr;
};

TEST_F(AllyAbilitiesManagerTest, EachCallMakesItsOwnCopyAndRelaysItsEvents) {
    MakeAlly();
    const auto first = manager->GetAbilities("TestAllyHeroKit");
    const auto second = manager->GetAbilities("TestAllyHeroKit");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // Separate copies matter because an ability keeps its owner and its level; two allies sharing
    // one would change each other's.
    EXPECT_NE(first.front(), second.front());
    EXPECT_EQ(manager->InstanceCount(), 2);
    EXPECT_EQ(first.front()->GetGameObject().GetTransform().Parent()->GetGameObject().Name(),
              "TestAllyHeroKit_instance");
    std::vector<Ally*> relayed;
    // The manager's event is static and passes the owner along, so a listener needs neither the
    // manager nor the ability to learn whose level changed.
    auto seen = AllyAbilitiesManager::OnAbilityLevelChanged.Subscribe(
        [&relayed](AllyAbilityBase&, Ally* owner) { relayed.push_back(owner); });
    first.front()->Init(*ally, "");
    first.front()->LevelUp();
    // One raise from the first copy arrives once and with its own ally; the second copy, which was
    // never initialised, adds nothing.
    EXPECT_EQ(relayed, std::vector<Ally*>{ally});
}

TEST_F(AllyAbilitiesManagerTest, AMissingKeyIsRememberedAsMissing) {
    EXPECT_TRUE(manager->GetAbilities("NotYetThere").empty());
    // Registered only after the first miss. It builds no ability, so an empty list alone would not
    // tell a remembered miss from a kit found late; the instance count of 0 does.
    engine::Template late;
    late.name = "NotYetThere";
    late.build = [](engine::GameObject&) {};
    engine::Resources::RegisterTemplate("Abilities/NotYetThere", late);
    EXPECT_TRUE(manager->GetAbilities("NotYetThere").empty());
    EXPECT_EQ(manager->InstanceCount(), 0);
}

TEST_F(AllyAbilitiesManagerTest, TheMenuCopyIsReplacedAndAReleaseLeavesNoCopy) {
    (void)manager->GetTemplatesAbilities("TestAllyHeroKit");
    (void)manager->GetTemplatesAbilities("TestAllyHeroKit");
    Step();
    // Two calls leave a single copy, because the second replaces the first. The step before lets
    // the replaced one go.
    EXPECT_EQ(manager->InstanceCount(), 1);
    (void)manager->GetAbilities("TestAllyHeroKit");
    // Two copies are alive here, one for the menu and one for an ally, and the release has to
    // remove both.
    LevelLoader::OnNeedPrepareToRelease.Raise();
    Step();
    EXPECT_EQ(manager->InstanceCount(), 0);
}

// ---- fox

struct CorridorCase {
    std::string name;
    engine::Vector3 at;  // the ally faces +Z
    // Whether the enemy at this place is expected to get the effect.
    bool shows;
};

class AllyFoxJerkTest : public AllyAbilitiesTest, public ::testing::WithParamInterface<CorridorCase> {};

TEST_P(AllyFoxJerkTest, TheHitEffectShowsOnlyInTheStripAhead) {
    MakeAlly();
    // The ally is made without a position of its own, and the case's point is measured from where
    // it stands.
    test::AllyTargetEnemy& enemy = MakeEnemy(GetParam().at);
    AllyFoxJerk::Settings settings;
    settings.hitEffectTemplate.path = "Effects/AllyHitTest";
    auto& jerk = Held<AllyFoxJerk>(settings, Parameters{{P::RADIUS, "5"}});
    ASSERT_TRUE(jerk.Run());
    animation->OnCustomOneCall.Raise();
    EXPECT_EQ(EffectOrder({&enemy}).size(), GetParam().shows ? 1u : 0u);
    // The effect is only shown: the jerk must not deal damage to the enemy itself.
    EXPECT_TRUE(enemy.hits.empty());
}

// Every refused case breaks one limit only. The enemy at 4.1 aside and 1 ahead is about 4.22 away,
// inside the radius of 5, so only the strip's width rules it out. The one behind is 2 away, and
// the one at 6 is straight ahead but too far.
INSTANTIATE_TEST_SUITE_P(Strip, AllyFoxJerkTest,
                         ::testing::Values(CorridorCase{"Ahead", {1, 0, 3}, true},
                                           CorridorCase{"JustOverFourAside", {4.1f, 0, 1}, false},
                                           CorridorCase{"Behind", {0, 0, -2}, false},
                                           CorridorCase{"BeyondTheRadius", {0, 0, 6}, false}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(AllyAbilitiesTest, TheLightningBouncesOverThreeEnemiesWithoutRepeatingAnEnd) {
    MakeAlly();
    // The indices in the expected order refer to the order in which the enemies are made here.
    std::vector<test::AllyTargetEnemy*> enemies{&MakeEnemy({1, 0, 0}), &MakeEnemy({0, 0, 1}), &MakeEnemy({-1, 0, 0})};
    AllyFoxLightningStrike::Settings settings;
    settings.hitEffectTemplate.path = "Effects/AllyHitTest";
    auto& lightning = Held<AllyFoxLightningStrike>(
        settings, Parameters{{P::RADIUS, "5"}, {P::ENEMY_COUNT, "6"}, {P::DAMAGE_COEF, "2"}});
    ASSERT_TRUE(lightning.Run());
    animation->OnCustomThreeCall.Raise();
    // Six bounces run up the list and back: 0, 1, 2, then 1, 0, 1. At either end the strike turns
    // round at once, so neither 2 nor 0 is struck twice in a row.
    EXPECT_EQ(EffectOrder(enemies), (std::vector<int>{0, 1, 2, 1, 0, 1}));
    // The partner's damage comes from the server: nothing of the ally's is delivered.
    Step();
    for (const test::AllyTargetEnemy* enemy : enemies) EXPECT_TRUE(enemy->hits.empty());
}

TEST_F(AllyAbilitiesTest, TheLightningOnALoneEnemyShowsNoEffect) {
    MakeAlly();
    test::AllyTargetEnemy& enemy = MakeEnemy({1, 0, 0});
    AllyFoxLightningStrike::Settings settings;
    settings.hitEffectTemplate.path = "Effects/AllyHitTest";
    auto& lightning = Held<AllyFoxLightningStrike>(settings, Parameters{{P::RADIUS, "5"}, {P::ENEMY_COUNT, "6"}});
    ASSERT_TRUE(lightning.Run());
    animation->OnCustomThreeCall.Raise();
    // With nobody to bounce to there is no effect at all, not even one on the enemy in range,
    // although the count allows six.
    EXPECT_TRUE(EffectOrder({&enemy}).empty());
}

TEST_F(AllyAbilitiesTest, TheBackstabAnswersItsChargesThenPutsItsAuraOut) {
    MakeAlly();
    test::AllyTargetEnemy& attacker = MakeEnemy({1, 0, 0});
    AllyFoxBackstab::Settings settings;
    settings.hitEffectTemplate.path = "Effects/AllyHitTest";
    engine::ParticleEmitter& aura = Effect("Aura");
    settings.auraEffect = &aura;
    auto& backstab = Held<AllyFoxBackstab>(settings, Parameters{{P::ENEMY_COUNT, "2"}});
    ASSERT_TRUE(backstab.Run());
    animation->OnCustomTwoCall.Raise();
    EXPECT_TRUE(aura.IsEmitting());
    // The aura is placed on a frame, not at the moment it is lit, so a step must pass before its
    // height can be checked.
    Step();
    EXPECT_FLOAT_EQ(aura.GetTransform().Position().y, ally->Position().y + 4);
    // The enemy is the aggressor and the ally the target, so the answer has to appear on the
    // enemy. The same hit is used for both charges.
    const Damage hit(&attacker, ally, DamageTypeEnum::Physics, 5);
    backstab.Hit(DamageInfo(hit));
    // ENEMY_COUNT is 2, so one charge is left after the first hit and the aura has to stay lit.
    EXPECT_TRUE(aura.IsEmitting());
    backstab.Hit(DamageInfo(hit));
    EXPECT_EQ(backstab.HitEnemyCounter(), 0);
    EXPECT_FALSE(aura.IsEmitting());
    // It is not enough for the aura to stop emitting; its object is switched off as well.
    EXPECT_FALSE(aura.GetGameObject().ActiveSelf());
    EXPECT_EQ(EffectOrder({&attacker}).size(), 2u);
}

// ---- hawk

TEST_F(AllyAbilitiesTest, AShooterWithoutALiveTargetDoesNotRun) {
    MakeAlly();
    AllyHawkQuadShot::Settings quad;
    quad.bulletTemplate.path = "Shots/AllyShotTest";
    // The two abilities get different ids because the same ally holds them both.
    auto& shot = Held<AllyHawkQuadShot>(quad, Parameters{{P::NUMBER_SHOT_DAMAGE_COEF, "1"}}, "quad");
    AllySalamanderFireball::Settings fire;
    fire.fireBallTemplate.path = "Shots/AllyShotTest";
    auto& ball = Held<AllySalamanderFireball>(fire, Parameters{}, "ball");
    int started = 0;
    auto a = shot.OnAbilityAnimationStarted.Subscribe([&started](AllyAbilityBase&) { ++started; });
    auto b = ball.OnAbilityAnimationStarted.Subscribe([&started](AllyAbilityBase&) { ++started; });
    EXPECT_FALSE(shot.Run());
    EXPECT_FALSE(ball.Run());
    // Without a target the refusal comes before the animation, so neither ability may announce a
    // start.
    EXPECT_EQ(started, 0);
}

TEST_F(AllyAbilitiesTest, AQuadShotFiresOncePerFactorAndThenIgnoresItsMoments) {
    MakeAlly();
    test::AllyTargetEnemy& enemy = MakeEnemy({0, 0, 2});
    ASSERT_TRUE(ally->SetAttackTarget(&enemy));
    AllyHawkQuadShot::Settings settings;
    settings.bulletTemplate.path = "Shots/AllyShotTest";
    auto& quad = Held<AllyHawkQuadShot>(settings, Parameters{{P::NUMBER_SHOT_DAMAGE_COEF, "1.5,2,3"}});
    ASSERT_TRUE(quad.Run());
    // The bag lists three factors, "1.5,2,3", so the first three events each fire a shot and the
    // last two find nothing left to fire.
    for (int i = 0; i < 5; ++i) animation->OnCustomTwoCall.Raise();
    ASSERT_EQ(g_launches.size(), 3u);
    for (const Launch& launch : g_launches) {
        EXPECT_EQ(launch.target, &enemy);
        // The order is checked before it is read on the next line. It also shows that the shot was
        // launched with a damage order and not at a bare target.
        ASSERT_TRUE(launch.damage);
        EXPECT_EQ(launch.damage->Aggressor(), ally);
    }
}

TEST_F(AllyAbilitiesTest, AQuadShotReplacesAFallenTargetWithTheFirstEnemyAhead) {
    MakeAlly();
    test::AllyTargetEnemy& first = MakeEnemy({0, 0, 2});
    // Both spare enemies are the same distance away, the square root of 10, and this one is made
    // first. Neither distance nor order favours the one ahead, so only the ally's facing can
    // decide.
    test::AllyTargetEnemy& beside = MakeEnemy({3, 0, -1});
    test::AllyTargetEnemy& ahead = MakeEnemy({1, 0, 3});
    ASSERT_TRUE(ally->SetAttackTarget(&first));
    AllyHawkQuadShot::Settings settings;
    settings.bulletTemplate.path = "Shots/AllyShotTest";
    auto& quad = Held<AllyHawkQuadShot>(settings, Parameters{{P::NUMBER_SHOT_DAMAGE_COEF, "1,1,1"}});
    ASSERT_TRUE(quad.Run());
    animation->OnCustomTwoCall.Raise();
    first.KillSelf();
    animation->OnCustomTwoCall.Raise();
    // Both remaining enemies fall, so the third event has nobody to aim at.
    ahead.KillSelf();
    beside.KillSelf();
    animation->OnCustomTwoCall.Raise();
    ASSERT_EQ(g_launches.size(), 2u);
    EXPECT_EQ(g_launches[0].target, &first);
    EXPECT_EQ(g_launches[1].target, &ahead);
    // The third shot launched nothing but still counts, so the volley ends after three events even
    // when targets run out.
    EXPECT_EQ(quad.ShotNumber(), 3);
}

TEST_F(AllyAbilitiesTest, TheExcellentShooterHangsItsEffectUntilTheTimeOut) {
    // The ally stands away from the origin, so an effect that was left at the origin cannot pass
    // the position check.
    MakeAlly({}, {2, 0, 1});
    AllyHawkExcellentShooter::Settings settings;
    engine::ParticleEmitter& effect = Effect("Shooter");
    settings.abilityEffect = &effect;
    auto& shooter = Held<AllyHawkExcellentShooter>(settings, Parameters{{P::DURATION, "1"}});
    ASSERT_TRUE(shooter.Run());
    animation->OnCustomThreeCall.Raise();
    EXPECT_TRUE(shooter.IsActive());
    Step();
    EXPECT_EQ(effect.GetTransform().Position(), ally->Position() + engine::Vector3(0, 4, 0));
    EXPECT_TRUE(effect.IsEmitting());
    // At 60 frames a second, 62 steps carry the one-second duration just past its end.
    Step(62);
    EXPECT_FALSE(shooter.IsActive());
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_FALSE(effect.GetGameObject().ActiveSelf());
}

// ---- salamander

TEST_F(AllyAbilitiesTest, TheFireballCarriesItsOrderAndItsBurstSparesTheTarget) {
    MakeAlly();
    test::AllyTargetEnemy& target = MakeEnemy({0, 0, 4});
    test::AllyTargetEnemy& near = MakeEnemy({1, 0, 4});
    // It stands 8 units from the target, well outside the burst radius of 3, while the near one is
    // 1 unit away.
    test::AllyTargetEnemy& far = MakeEnemy({0, 0, 12});
    ASSERT_TRUE(ally->SetAttackTarget(&target));
    AllySalamanderFireball::Settings settings;
    settings.fireBallTemplate.path = "Shots/AllyShotTest";
    auto& ball = Held<AllySalamanderFireball>(settings, Parameters{{P::RADIUS, "3"}});
    ASSERT_TRUE(ball.Run());
    animation->OnCustomOneCall.Raise();
    ASSERT_EQ(g_launches.size(), 1u);
    // A reference into the list of launches, which holds only as long as no further shot is
    // launched.
    const std::shared_ptr<Damage>& order = g_launches.front().damage;
    ASSERT_TRUE(order);
    EXPECT_EQ(order->Target(), &target);
    // The order has to carry both callbacks, so that the ability hears of either outcome of the
    // shot.
    EXPECT_TRUE(order->PositiveCallback());
    EXPECT_TRUE(order->NegativeCallback());
    // The radius is passed in directly, so this part does not depend on the bag. The struck target
    // is left out of its own burst.
    EXPECT_EQ(AllySalamanderFireball::BurstTargets(target, 3), std::vector<GamePerson*>{&near});
    (void)far;
}

TEST_F(AllyAbilitiesTest, TheMeteorRainFallsWhereTheAllyStoodHalfAUnitUp) {
    MakeAlly({}, {3, 0, -2});
    AllySalamanderMeteorRain::Settings settings;
    settings.meteorsTempalte.path = "Effects/AllyMeteorsTest";
    auto& rain = Held<AllySalamanderMeteorRain>(settings, Parameters{});
    ASSERT_TRUE(rain.Run());
    // The ally moves between Run and the event, which shows that the point is fixed when the cast
    // starts.
    ally->SetPosition({9, 0, 9});
    animation->OnCustomThreeCall.Raise();
    ASSERT_EQ(g_meteorsAt.size(), 1u);
    // The starting point (3, 0, -2) raised by 0.5, and not the ally's new place.
    EXPECT_EQ(g_meteorsAt.front(), engine::Vector3(3, 0.5f, -2));
    // The stored point is cleared once it is used, and the second event below then makes no second
    // rain.
    EXPECT_FALSE(rain.TargetPoint().has_value());
    animation->OnCustomThreeCall.Raise();
    EXPECT_EQ(g_meteorsAt.size(), 1u);
}

// ---- snake

TEST_F(AllyAbilitiesTest, APausedInvisibilityTimerMakesItInactive) {
    MakeAlly();
    auto& invisibility = Held<AllySnakeInvisibility>(Parameters{{P::TIME, "3"}});
    ASSERT_TRUE(invisibility.Run());
    animation->OnCustomOneCall.Raise();
    EXPECT_TRUE(invisibility.IsActive());
    EXPECT_TRUE(invisibility.IsInvisible());
    // The ability reports the invisibility, while the ally's own flag stays false.
    EXPECT_FALSE(ally->IsInvisible());
    // The timer sits on the ability's own object and appears there by the time the ability has
    // taken effect.
    Timer* timer = invisibility.GetComponent<Timer>();
    ASSERT_NE(timer, nullptr);
    timer->Pause();
    // Being active follows the running timer: a pause ends it without losing the remaining time,
    // and Resume brings it back.
    EXPECT_FALSE(invisibility.IsActive());
    timer->Resume();
    EXPECT_TRUE(invisibility.IsActive());
    // Three seconds at 60 frames each, with 5 frames to spare.
    Step(3 * 60 + 5);
    EXPECT_FALSE(invisibility.IsActive());
}

}  // namespace
}  // namespace tarnvale
