/*
 * Checks a unit's life from hit to removal: damage intake and outgoing hits, health, death and
 * spawning, effects, targets and destruction. Most tests build units with round numbers, send a
 * hit from the fixture's attacker through TakeDamage and compare the return value, the health and
 * the shown text. Panel texts, health changes, deaths and damage callbacks are written to one log,
 * so their relative order can be checked as well. Outgoing hits are made by InflictDamage and
 * change no health until a target takes them.
 */
#include "units/GamePerson.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/Damage.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "profile/LocalizationExtentions.h"
#include "tests/support/SceneFixture.h"
#include "tests/units/GamePersonTestSupport.h"

namespace tarnvale {
namespace {

using test::PlainPerson;
using test::StatEffect;

// Round numbers keep the sums readable: with 100 health and no resistance, a hit of 30 leaves 70.
// Base damage is 10, which the outgoing hit test divides out again.
Warrior::Settings Sturdy(float physicsResist = 0, float magicResist = 0) {
    Warrior::Settings s;
    s.baseMaxHealth = 100;
    s.basePhysicsResist = physicsResist;
    s.baseMagicResist = magicResist;
    s.baseDamage = 10;
    return s;
}

class GamePersonTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        attacker = &test::MakeUnit(Sturdy());
        // This event is static and so shared by all units and tests. The callback captures the
        // fixture, which is why TearDown has to drop the subscription.
        subscriptions.push_back(GamePersonInfoPanelControl::OnShowInfo.Subscribe(
            [this](GamePerson* person, const std::string& text, const engine::Color& colour) {
                shown.push_back(Shown{person, text, colour});
                // Also logged, so the text can be placed in order among health changes, deaths and
                // callbacks.
                log.push_back("text " + text);
            }));
    }
    void TearDown() override {
        subscriptions.clear();
        SceneFixture::TearDown();
    }

    struct Shown {
        GamePerson* person;
        std::string text;
        engine::Color colour;
    };

    // A hit from the attacker, with callbacks that record what came back.
    DamageInfo Hit(PlainPerson& target, DamageTypeEnum type, float amount, bool forced = false,
                   DamageEffects effects = {}) {
        auto properties = std::make_shared<DamageProperties>();
        // The key is added only for a forced hit; otherwise the table stays empty, with no false
        // entry.
        if (forced) properties->emplace(std::string("forced"), true);
        // Kept in a member so the order is still alive while the target takes the hit. The next
        // call replaces it.
        order = std::make_shared<Damage>(
            attacker, &target, type, amount,
            [this](const DamageInfo&, float a) { log.push_back("success " + std::to_string(static_cast<int>(a))); },
            [this](const DamageInfo&, float a) { log.push_back("failed " + std::to_string(static_cast<int>(a))); },
            std::move(effects), properties);
        return order->Info();
    }

    // Call this after any health set up by the test, or that change lands in the log too. Health
    // is logged as the new value, without the maximum.
    void Record(PlainPerson& person) {
        subscriptions.push_back(person.OnHealthChanged.Subscribe(
            [this](GamePerson&, int health, int) { log.push_back("health " + std::to_string(health)); }));
        subscriptions.push_back(person.OnDeath.Subscribe([this](GamePerson&) { log.push_back("death"); }));
    }

    PlainPerson* attacker = nullptr;
    std::shared_ptr<Damage> order;
    std::vector<Shown> shown;
    std::vector<std::string> log;
    std::vector<engine::Subscription> subscriptions;
};

// The resistances belong to the target; taken is the damage expected after subtraction and
// rounding.
struct IntakeCase {
    std::string name;
    DamageTypeEnum type;
    float amount;
    float physicsResist;
    float magicResist;
    float taken;
};

class GamePersonIntakeTest : public GamePersonTest, public ::testing::WithParamInterface<IntakeCase> {};

TEST_P(GamePersonIntakeTest, ResistanceThenRoundingHalfToEven) {
    const IntakeCase& c = GetParam();
    PlainPerson& target = test::MakeUnit(Sturdy(c.physicsResist, c.magicResist));
    target.Spawn();
    const float taken = target.TakeDamage(Hit(target, c.type, c.amount));
    EXPECT_FLOAT_EQ(taken, c.taken);
    EXPECT_EQ(target.Health(), 100 - static_cast<int>(c.taken));
    // Guards the back() below, which is undefined on an empty vector.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, std::to_string(static_cast<int>(c.taken)));
    // The success callback comes last in the log and gets the damage taken, not the amount sent.
    EXPECT_EQ(log.back(), "success " + std::to_string(static_cast<int>(c.taken)));
}

INSTANTIATE_TEST_SUITE_P(Hits, GamePersonIntakeTest,
                         ::testing::Values(IntakeCase{"PhysicalAgainstResist", DamageTypeEnum::Physics, 10.4f, 3, 0, 7},
                                           IntakeCase{"HalfRoundsDownToEven", DamageTypeEnum::Physics, 5.5f, 3, 0, 2},
                                           IntakeCase{"HalfRoundsUpToEven", DamageTypeEnum::Physics, 6.5f, 3, 0, 4},
                                           IntakeCase{"MagicUsesMagicResist", DamageTypeEnum::Magic, 10, 3, 4, 6},
                                           IntakeCase{"NoTypeIgnoresResist", DamageTypeEnum::None, 10, 3, 4, 10},
                                           IntakeCase{"ResistAboveTheHitLandsAsZero", DamageTypeEnum::Physics, 2, 5, 0,
                                                      0}),
                         [](const ::testing::TestParamInfo<IntakeCase>& tp) { return tp.param.name; });

TEST_F(GamePersonTest, AHitOfNothingIsAMissWithTheLocalisedText) {
    PlainPerson& target = test::MakeUnit(Sturdy());
    target.Spawn();
    EXPECT_FLOAT_EQ(target.TakeDamage(Hit(target, DamageTypeEnum::None, 0)), 0);
    EXPECT_EQ(target.Health(), 100);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, LocalizationExtentions::Localized(GamePerson::kMissTextKey));
    // The check above only shows that the same key was used; this one shows that the key resolves
    // to a real text.
    EXPECT_EQ(shown[0].text, "Miss");
    EXPECT_EQ(shown[0].person, &target);
    EXPECT_EQ(log.back(), "failed 0");
}

TEST_F(GamePersonTest, AnImmortalTargetShowsNothingAndTheNegativeCallbackGetsZero) {
    PlainPerson& target = test::MakeUnit(Sturdy());
    target.Spawn();
    auto shield = std::make_shared<StatEffect>();
    shield->immortal = true;
    target.AddEffect(shield);
    EXPECT_FLOAT_EQ(target.TakeDamage(Hit(target, DamageTypeEnum::Physics, 50)), 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(target.Health(), 100);
    // The whole log is compared: one failed callback with 0, and neither a text nor a success.
    EXPECT_EQ(log, (std::vector<std::string>{"failed 0"}));
}

struct DodgeCase {
    std::string name;
    bool forced;
    bool stunned;
    // True when the hit should get through: 30 damage is then taken and 70 health left, otherwise
    // 0 and 100 with "Miss" shown.
    bool lands;
};

class GamePersonDodgeTest : public GamePersonTest, public ::testing::WithParamInterface<DodgeCase> {};

TEST_P(GamePersonDodgeTest, ACertainDodgeFailsUnlessForcedOrStunned) {
    const DodgeCase& c = GetParam();
    Warrior::Settings evasive = Sturdy();
    // A chance of 1 makes the dodge certain, so the outcome needs no random seed.
    evasive.baseDodgeChance = 1;
    PlainPerson& target = test::MakeUnit(evasive);
    target.Spawn();
    if (c.stunned) {
        auto stun = std::make_shared<StatEffect>();
        stun->stun = true;
        target.AddEffect(stun);
    }
    const float taken = target.TakeDamage(Hit(target, DamageTypeEnum::None, 30, c.forced));
    EXPECT_FLOAT_EQ(taken, c.lands ? 30 : 0);
    EXPECT_EQ(target.Health(), c.lands ? 70 : 100);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.lands ? "30" : "Miss");
}

INSTANTIATE_TEST_SUITE_P(Dodges, GamePersonDodgeTest,
                         ::testing::Values(DodgeCase{"Unforced", false, false, false},
                                           DodgeCase{"Forced", true, false, true},
                                           DodgeCase{"Stunned", false, true, true}),
                         [](const ::testing::TestParamInfo<DodgeCase>& tp) { return tp.param.name; });

TEST_F(GamePersonTest, TheKillingHitRunsItsEventsInOrderAndAddsNoEffects) {
    PlainPerson& target = test::MakeUnit(Sturdy());
    target.Spawn();
    // Set before Record, so this change stays out of the compared log.
    target.SetHealth(20);
    Record(target);
    auto poison = std::make_shared<StatEffect>();
    const float taken = target.TakeDamage(Hit(target, DamageTypeEnum::None, 25, true, {poison}));
    // The full 25 is returned and shown though only 20 health was left; the health itself stops at
    // 0.
    EXPECT_FLOAT_EQ(taken, 25);
    EXPECT_EQ(log, (std::vector<std::string>{"text 25", "health 0", "death", "success 25"}));
    EXPECT_TRUE(target.IsDeath());
    // The poison travelled with the hit, but a target that dies from it gets no effects.
    EXPECT_TRUE(target.Effects().empty());
}

TEST_F(GamePersonTest, ASurvivedHitAddsItsEffectsInOrder) {
    PlainPerson& target = test::MakeUnit(Sturdy());
    target.Spawn();
    auto first = std::make_shared<StatEffect>();
    auto second = std::make_shared<StatEffect>();
    target.TakeDamage(Hit(target, DamageTypeEnum::None, 5, true, {first, second}));
    const auto effects = target.Effects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0], first);
    EXPECT_EQ(effects[1], second);
}

// Hits leave a mirror's health alone and report to neither callback. Its health changes through
// TrySetHealth instead, which is accepted here and refused on a local unit.
TEST_F(GamePersonTest, AServerMirrorTakesNothing) {
    PlainPerson& target = test::MakeUnit(Sturdy());
    target.Spawn();
    target.SetControlType(ControlTypeEnum::Server);
    EXPECT_FLOAT_EQ(target.TakeDamage(Hit(target, DamageTypeEnum::None, 30, true)), 0);
    EXPECT_EQ(target.Health(), 100);
    EXPECT_TRUE(log.empty()) << "no callback for a mirror";
    EXPECT_TRUE(target.TrySetHealth(40));
    EXPECT_EQ(target.Health(), 40);
}

TEST_F(GamePersonTest, TrySetHealthOnALocalUnitChangesNothing) {
    PlainPerson& target = test::MakeUnit(Sturdy());
    target.Spawn();
    // The counterpart of the mirror: a local unit refuses values handed to it from outside,
    // returns false and shows nothing.
    EXPECT_FALSE(target.TrySetHealth(10));
    EXPECT_FALSE(target.TryShowInfo("x", {}));
    EXPECT_EQ(target.Health(), 100);
    EXPECT_TRUE(shown.empty());
}

TEST_F(GamePersonTest, CriticalsFollowTheSequenceAndAChangeWaitsForTheNextBlock) {
    Warrior::Settings s = Sturdy();
    s.baseCriticalChance = 0.25f;
    PlainPerson& unit = test::MakeUnit(s);
    auto sharper = std::make_shared<StatEffect>();
    int firstBlock = 0;
    int secondBlock = 0;
    for (int hit = 1; hit <= 200; ++hit) {
        // Hit 11 lies inside the first block of 100. The chance rises there from 0.25 to 0.5, but
        // the block under way keeps its 25 criticals and only hits 101 to 200 come to 50.
        if (hit == 11) {
            sharper->criticalChanceDelta = 0.25f;
            unit.AddEffect(sharper);
        }
        // The attacker serves merely as a target here; the hit is made and inspected but never
        // taken.
        const bool critical = unit.InflictDamage(attacker)->Info().HasProperty("Critical");
        (hit <= 100 ? firstBlock : secondBlock) += critical ? 1 : 0;
    }
    EXPECT_EQ(firstBlock, 25);
    EXPECT_EQ(secondBlock, 50);
}

TEST_F(GamePersonTest, AnOutgoingHitCarriesTheCriticalMultiplierAndAFloatingFactor) {
    Warrior::Settings s = Sturdy();
    s.baseCriticalChance = 1;
    s.baseCriticalDamageChance = 1;  // a warrior's multiplier: 1 + 0 + 1
    PlainPerson& unit = test::MakeUnit(s);
    // A fixed seed repeats the same draws on each run, so the comparison of lowest and highest
    // cannot come and go.
    engine::Random::Seed(7);
    // Starting values beyond the range expected, so the first factor replaces both.
    float lowest = 1e9f;
    float highest = 0;
    for (int hit = 0; hit < 200; ++hit) {
        const auto made = unit.InflictDamage(attacker);
        EXPECT_EQ(made->Aggressor(), &unit);
        EXPECT_EQ(made->Target(), attacker);
        // Base damage 10 times the critical multiplier 2 is 20. Dividing by it leaves the floating
        // factor alone.
        const float factor = made->Amount() / (10 * 2);
        lowest = std::min(lowest, factor);
        highest = std::max(highest, factor);
    }
    EXPECT_GE(lowest, GamePerson::kFloatingDamageMin);
    EXPECT_LE(highest, GamePerson::kFloatingDamageMax);
    EXPECT_LT(lowest, highest) << "the factor is drawn per hit";
}

TEST_F(GamePersonTest, AnOutgoingHitReportsBackToItsAttacker) {
    PlainPerson& target = test::MakeUnit(Sturdy());
    target.Spawn();
    auto made = attacker->InflictDamage(&target);
    int successes = 0;
    made->AddPositiveCallback([&](const DamageInfo&, float) { ++successes; });
    // Added after the hit was made; the forced mark rules out a dodge, so the success callback has
    // to run.
    made->Properties()->emplace(std::string("forced"), true);
    target.TakeDamage(made->Info());
    EXPECT_EQ(successes, 1);
    // The floating factor varies the amount, so only a loss of health is checked, not its size.
    EXPECT_LT(target.Health(), 100);
}

struct ColourCase {
    std::string name;
    std::vector<std::pair<std::string, Helper::HashValue>> properties;
    engine::Color colour;
};

// Needs no scene: the colour is worked out by a static function from the property table alone.
class GamePersonColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(GamePersonColourTest, TheFirstMatchingMarkerPicksTheColour) {
    DamageProperties table;
    for (const auto& [key, value] : GetParam().properties) table.emplace(key, value);
    EXPECT_EQ(GamePerson::InfoColor(table), GetParam().colour);
}

const engine::Color kWhite(1, 1, 1, 1);
const engine::Color kRed(1, 0, 0, 1);
const engine::Color kGreen(0, 1, 0, 1);

// The markers rank CustomColor, then Critical, then the Poison damage class. CustomColor with
// Critical gives white and Critical with Poison gives red. A damage class other than Poison
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Colours, GamePersonColourTest,
    ::testing::Values(
        ColourCase{"Plain", {}, kWhite}, ColourCase{"Critical", {{"Critical", true}}, kRed},
        ColourCase{"Poison", {{"DamageClass", std::string("Poison")}}, kGreen},
        ColourCase{"OtherDamageClass", {{"DamageClass", std::string("Fire")}}, kWhite},
        ColourCase{"CustomBeatsCritical", {{"CustomColor", true}, {"Critical", true}}, kWhite},
        ColourCase{"CriticalBeatsPoison", {{"Critical", true}, {"DamageClass", std::string("Poison")}}, kRed}),
    [](const ::testing::TestParamInfo<ColourCase>& tp) { return tp.param.name; });

TEST_F(GamePersonTest, HealthNeverReadsAboveMaxHealth) {
    PlainPerson& unit = test::MakeUnit(Sturdy());
    Record(unit);
    unit.SetHealth(500);
    EXPECT_EQ(unit.Health(), 100);
    auto weaker = std::make_shared<StatEffect>();
    weaker->maxHealthDelta = -40;
    unit.AddEffect(weaker);
    // The maximum falls from 100 to 60 and the health reads 60 at once, without another SetHealth.
    EXPECT_EQ(unit.MaxHealth(), 60);
    EXPECT_EQ(unit.Health(), 60);
    unit.SetHealth(-3);
    EXPECT_EQ(unit.Health(), 0);
    // 500 is logged as 100 and -3 as 0, since the event carries the limited value. The drop to 60
    // through the effect raised no health event.
    EXPECT_EQ(log, (std::vector<std::string>{"health 100", "health 0"}));
}

TEST_F(GamePersonTest, DeathOncePerLifeAndSpawnRevives) {
    PlainPerson& unit = test::MakeUnit(Sturdy());
    Record(unit);
    int spawns = 0;
    subscriptions.push_back(unit.OnSpawn.Subscribe([&](GamePerson& p) {
        ++spawns;
        // Checked inside the callback, because the unit must already be alive when its listeners
        // hear of the spawn.
        EXPECT_FALSE(p.IsDeath());
    }));
    unit.KillSelf();
    // The unit is dead already, so this second call must not raise the event again.
    unit.Death();
    EXPECT_EQ(std::count(log.begin(), log.end(), "death"), 1);
    // Paused while dead, to show that a spawn clears the pause along with the death and refills
    // the health.
    unit.Pause();
    unit.Spawn();
    EXPECT_EQ(spawns, 1);
    EXPECT_FALSE(unit.IsDeath());
    EXPECT_FALSE(unit.IsPaused());
    EXPECT_EQ(unit.Health(), 100);
}

TEST_F(GamePersonTest, LastTargetRaisesOnlyOnAChange) {
    PlainPerson& unit = test::MakeUnit(Sturdy());
    int changes = 0;
    subscriptions.push_back(unit.OnLastTargetChanged.Subscribe([&](GamePerson&, GamePerson*) { ++changes; }));
    unit.SetLastTarget(attacker);
    // The same target again, so no second change is counted.
    unit.SetLastTarget(attacker);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(unit.IsValidLastTarget());
    attacker->Death();
    // The target is still set but has died, and that alone makes it invalid.
    EXPECT_FALSE(unit.IsValidLastTarget());
}

TEST_F(GamePersonTest, TheBaseChoiceOfATargetIsTheFirstLiveOne) {
    PlainPerson& unit = test::MakeUnit(Sturdy());
    PlainPerson& gone = test::MakeUnit(Sturdy());
    PlainPerson& other = test::MakeUnit(Sturdy());
    const PersonActions::Targets targets{engine::Ref<GamePerson>(gone), engine::Ref<GamePerson>(other)};
    EXPECT_EQ(unit.GetAttackTarget(targets), &gone);
    // Destroyed at once, without waiting for a frame. The reference in the list then counts as
    // empty and the choice moves on to the next entry.
    engine::DestroyNow(&gone.GetGameObject());
    EXPECT_EQ(unit.GetAttackTarget(targets), &other);
    EXPECT_EQ(unit.GetMovementTarget(targets), &other);
    // With no targets the choice is null, so callers have to allow for it.
    EXPECT_EQ(unit.GetAttackTarget({}), nullptr);
}

TEST_F(GamePersonTest, EveryEffectChangeReappliesTheParametersOnce) {
    PlainPerson& unit = test::MakeUnit(Sturdy());
    // Lets the unit start first, so that the counts below come from the effect alone.
    Step();
    auto effect = std::make_shared<StatEffect>();
    unit.AddEffect(effect);
    EXPECT_EQ(unit.updates, 1);
    effect->OnRemoveEffectEvent();
    EXPECT_EQ(unit.updates, 2);
    EXPECT_TRUE(unit.Effects().empty());
}

// Effects come and go all fight long; the unit hears each one's end, and
// lets go of it once the effect is gone, not only when the unit goes.
TEST_F(GamePersonTest, EffectsThatComeAndGoLeaveAtMostTheLastEndHeard) {
    PlainPerson& unit = test::MakeUnit(Sturdy());
    Step();
    // The count covers all subscriptions, so the test compares against the number before the loop
    // instead of zero.
    const int tokensBefore = engine::Subscription::LiveTokens();
    for (int i = 0; i < 500; ++i) {
        auto effect = std::make_shared<StatEffect>();
        unit.AddEffect(effect);
        effect->OnRemoveEffectEvent();
        // The test lets go of its own reference before the step, so that it does not keep the
        // ended effect alive.
        effect.reset();
        Step();
    }
    // Two updates for each of the 500 effects, one when it is added and one when it ends.
    EXPECT_EQ(unit.updates, 1000);
    EXPECT_TRUE(unit.Effects().empty());
    // One token above the start is allowed, for the last effect's end; a unit that kept them all
    // would be 500 above.
    EXPECT_LE(engine::Subscription::LiveTokens(), tokensBefore + 1);

    // A live effect's end is still heard.
    auto lasting = std::make_shared<StatEffect>();
    unit.AddEffect(lasting);
    // Read after the effect was added, so only the update caused by its end is counted.
    const int updates = unit.updates;
    lasting->OnRemoveEffectEvent();
    EXPECT_EQ(unit.updates, updates + 1);
}

struct DestroyCase {
    std::string name;
    bool force;
    float aliveAfter;  // seconds the container still stands
};

class GamePersonDestroyTest : public GamePersonTest, public ::testing::WithParamInterface<DestroyCase> {};

// The unforced way stands at 2.9 seconds and is gone at 3.1, which brackets a delay of three
// seconds. The forced way skips the first wait and must be gone within 0.2.
TEST_P(GamePersonDestroyTest, TheContainerGoesAfterItsDelay) {
    struct ShadowCaster final : public engine::Component {};
    auto& shadow = engine::GameObject::Create("Shadow").AddComponent<ShadowCaster>();
    engine::GameObject& sparks = engine::GameObject::Create("Sparks");
    GamePerson::Settings settings;
    settings.shadow = &shadow;
    settings.particles = {engine::Ref<engine::GameObject>(sparks)};
    PlainPerson& unit = test::MakeUnit(Sturdy(), settings);
    // The unit's parent object is what gets removed. The reference turns false once that object is
    // destroyed, so it can still be asked afterwards.
    engine::Ref<engine::GameObject> container(unit.GetTransform().Parent()->GetGameObject());
    bool destroyedRaised = false;
    subscriptions.push_back(unit.OnObjectDestroyed.Subscribe([&](GamePerson&) { destroyedRaised = true; }));
    GetParam().force ? unit.DestroySelfForce() : unit.DestroySelf();
    // The shadow and the particles go at once, while the container is still waiting out its delay.
    // This is checked for the unforced way only.
    if (!GetParam().force) {
        EXPECT_FALSE(shadow.Enabled());
        EXPECT_FALSE(sparks.ActiveSelf());
    }
    if (GetParam().aliveAfter > 0) {
        RunFor(GetParam().aliveAfter);
        EXPECT_TRUE(container) << "still there before the delay";
    }
    RunFor(0.2f);
    EXPECT_FALSE(container);
    EXPECT_TRUE(destroyedRaised);
}

INSTANTIATE_TEST_SUITE_P(Ways, GamePersonDestroyTest,
                         ::testing::Values(DestroyCase{"AfterThreeSeconds", false, 2.9f},
                                           DestroyCase{"Forced", true, 0}),
                         [](const ::testing::TestParamInfo<DestroyCase>& tp) { return tp.param.name; });

TEST_F(GamePersonTest, TheDestroyHookEndsEveryEffect) {
    struct Ending final : public EffectBase {
        // Points to a counter in the test, so the count can still be read once the unit and its
        // effects are gone.
        int* ended;
        explicit Ending(int* counter) : ended(counter) {}
        void End(GamePerson&) override { ++*ended; }
    };
    int ended = 0;
    PlainPerson& unit = test::MakeUnit(Sturdy());
    unit.AddEffect(std::make_shared<Ending>(&ended));
    unit.AddEffect(std::make_shared<Ending>(&ended));
    unit.DestroySelfForce();
    Step();
    EXPECT_EQ(ended, 2);
}

TEST_F(GamePersonTest, AClassTemplateWithoutAClassIsLoggedAndLeavesNone) {
    PlainPerson& unit = test::MakeUnit(Sturdy());
    engine::Template empty;
    empty.name = "NotAClass";
    // Builds an object with nothing on it, so the search for a character class has to come up
    // empty.
    empty.build = [](engine::GameObject&) {};
    unit.SetBaseParameters(&empty);
    // The class the unit was made with does not stay in place: a failed change leaves null, so
    // readers must expect it.
    EXPECT_EQ(unit.BaseParameters(), nullptr);
    EXPECT_TRUE(LogCapture().Contains("NotAClass holds no character class"));
}

TEST_F(GamePersonTest, TheClassCopyIsAChildOfTheUnit) {
    PlainPerson& unit = test::MakeUnit(Sturdy());
    ASSERT_NE(unit.BaseParameters(), nullptr);
    // As a child in the transform tree, the copy moves with the unit and goes when it goes.
    EXPECT_EQ(unit.BaseParameters()->GetTransform().Parent(), &unit.GetTransform());
    EXPECT_EQ(unit.ClassType(), CharacterClassEnum::Warrior);
    EXPECT_EQ(unit.MaxHealth(), 100);
}

TEST_F(GamePersonTest, ANonPositiveEtalonMoveSpeedIsLoggedAndReadsOne) {
    GamePerson::Settings settings;
    // Zero is replaced by 1 and logged, so a base move speed of 3 comes out unchanged as 3.
    settings.etalonMoveSpeed = 0;
    Warrior::Settings s = Sturdy();
    s.baseMoveSpeed = 3;
    PlainPerson& unit = test::MakeUnit(s, settings);
    EXPECT_FLOAT_EQ(unit.AnimatorMoveSpeed(), 3);
    EXPECT_TRUE(LogCapture().Contains("etalonMoveSpeed 0 must be positive"));
}

TEST_F(GamePersonTest, PersonIdDefaultsToTheObjectAndKeepsAGivenOne) {
    PlainPerson& unit = test::MakeUnit(Sturdy());
    // Until an id is given, the unit answers with its object's instance id; a given one then takes
    // its place.
    EXPECT_EQ(unit.PersonId(), unit.GetGameObject().InstanceId());
    unit.SetPersonId(77);
    EXPECT_EQ(unit.PersonId(), 77);
}

}  // namespace
}  // namespace tarnvale
