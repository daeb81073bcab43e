/*
 * Pins how troubles are used, timed, looked up and turned into stat changes. An id raised on
 * RequestManager's event goes to the TroublesManager, which finds the trouble, checks that it is
 * available and uses it; the trouble runs on the scene's timer manager, and the manager relays its
 * changes, which the fixture collects in seen_. The parameterized cases call the stat methods
 * directly, without manager or timer. The container tests then put running troubles over a fixed
 * inner layer and read the resulting stats.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/TimerManager.h"
#include "net/RequestManager.h"
#include "online/HeroTroubles.h"
#include "online/TroublesContainer.h"
#include "online/TroublesManager.h"
#include "online/WaveTroubles.h"
#include "platform/engine/GameObject.h"
#include "tests/abilities/StatChainSupport.h"
#include "tests/online/TroubleTestSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// The troubles on the manager's object, with the scene's timer manager;
// the server's "activateTrouble" arrives as the request layer raises it.
class TroublesTest : public SceneFixture {
protected:
    // The timer manager has to be there before a timed trouble is used, since without one the use
    // is refused. The relay event is static, so the fixture can subscribe without going through
    // manager_.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
        troubles_ = &engine::GameObject::Create("Troubles");
        manager_ = &troubles_->AddComponent<TroublesManager>();
        relayed_ = TroublesManager::OnTroublesActivityChanged.Subscribe(
            [this](TroubleBase& trouble) { seen_.push_back(trouble.Id() + (trouble.IsActive() ? " on" : " off")); });
    }

    // The handler captures this while the event is static and outlives the fixture, so the
    // subscription must not be left standing after a test.
    void TearDown() override {
        relayed_ = {};  // before the runtime goes
        SceneFixture::TearDown();
    }

    // T appears only inside T::Settings, from which it can't be deduced, so callers name it. The
    // trouble goes on the manager's own object, which is where the manager finds it.
    template <class T>
    T& Add(const typename T::Settings& settings) {
        return troubles_->AddComponent<T>(settings);
    }
    // Raise returns false when nobody listens; the result is dropped here, so tests judge an
    // arrival by use counts and seen_.
    static void Arrives(const std::string& id) { (void)RequestManager::OnActivateTrouble.Raise(id); }

    engine::GameObject* troubles_ = nullptr;
    TroublesManager* manager_ = nullptr;
    std::vector<std::string> seen_;
    engine::Subscription relayed_;
};

TEST_F(TroublesTest, AHeroTroubleRunsItsTimeIgnoresRepeatsAndEndsAvailableUntilItsLimit) {
    HeroDamageTrouble& trouble = Add<HeroDamageTrouble>(HeroDamage("fog", 2, 2.0f, 0.25f));
    std::vector<float> remaining;
    auto ticks = trouble.OnTroubleActivityProgressChange.Subscribe([&](float left) { remaining.push_back(left); });
    EXPECT_FALSE(trouble.IsActive());
    EXPECT_TRUE(trouble.IsAvailableToUse());

    Arrives("fog");
    EXPECT_TRUE(trouble.IsActive());
    EXPECT_EQ(trouble.UseCount(), 1);
    // The text is made inside the handler from IsActive, so "on" proves the trouble was already
    // active when the event was raised.
    EXPECT_EQ(seen_, std::vector<std::string>{"fog on"}) << "listeners see it running";

    // The repeat comes at 1.0 s, the checks at 1.9 s and 2.1 s. Had the repeat restarted the two
    // seconds, the trouble would run until 3.0 s and the second check would still find it active.
    RunFor(1.0f);
    Arrives("fog");  // during the activity: ignored, not restarted
    EXPECT_EQ(trouble.UseCount(), 1);
    EXPECT_EQ(seen_.size(), 1u);
    RunFor(0.9f);
    EXPECT_TRUE(trouble.IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(trouble.IsActive()) << "ends two seconds after the first use, not after the repeat";
    EXPECT_EQ(seen_, (std::vector<std::string>{"fog on", "fog off"}));
    ASSERT_FALSE(remaining.empty());
    EXPECT_FLOAT_EQ(remaining.back(), 0.0f) << "the last tick reports nothing left";
    // The event carries the seconds left, counting down: the first tick is still close to 2 and
    // the last is 0.
    EXPECT_GT(remaining.front(), 1.9f);

    EXPECT_TRUE(trouble.IsAvailableToUse());
    Arrives("fog");
    EXPECT_EQ(trouble.UseCount(), 2);
    // Longer than the two-second activity, so the refusal that follows comes from the limit of 2
    // and not from a trouble still running.
    RunFor(2.5f);
    EXPECT_FALSE(trouble.IsAvailableToUse()) << "its limit reached, also after the activity";
    Arrives("fog");
    EXPECT_EQ(trouble.UseCount(), 2);
    // On and off for each of the two uses; the refused third arrival adds nothing.
    EXPECT_EQ(seen_.size(), 4u);
}

TEST_F(TroublesTest, AWaveTroubleIsAlwaysActiveAndRechargesBetweenUses) {
    WaveHealthTrouble& trouble = Add<WaveHealthTrouble>(WaveHealth("horde", 2, 1.0f, 0.25f));
    std::vector<float> progress;
    int ended = 0;
    // This progress counts up from above 0 to 1 as a fraction of the recharge, unlike a hero
    // trouble's event, which counts the seconds down.
    auto ticks = trouble.OnTroubleCooldownProgressChange.Subscribe([&](float p) { progress.push_back(p); });
    auto over = trouble.OnTroubleCooldownEnded.Subscribe([&](TroubleCooldownBase&) { ++ended; });
    EXPECT_TRUE(trouble.IsActive()) << "before its first use too";

    Arrives("horde");
    EXPECT_EQ(trouble.UseCount(), 1);
    EXPECT_FALSE(trouble.IsAvailableToUse()) << "recharging";
    Arrives("horde");
    EXPECT_EQ(trouble.UseCount(), 1);
    // Just past the one-second recharge, so it has ended exactly once and the second of the two
    // uses is open.
    RunFor(1.1f);
    EXPECT_EQ(ended, 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_GT(progress.front(), 0.0f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(trouble.IsActive());

    Arrives("horde");
    EXPECT_EQ(trouble.UseCount(), 2);
    // The recharge is waited out again, so that only the use limit can be what makes the trouble
    // unavailable.
    RunFor(1.1f);
    EXPECT_FALSE(trouble.IsAvailableToUse()) << "its limit reached";
    EXPECT_EQ(seen_, (std::vector<std::string>{"horde on", "horde on"})) << "a recharge's end is not relayed";
}

TEST_F(TroublesTest, ANamedTroubleThatCannotRunChangesNothing) {
    Add<HeroDamageTrouble>(HeroDamage("never", 0, 2.0f, 0.25f));
    HeroDamageTrouble& first = Add<HeroDamageTrouble>(HeroDamage("twin", 3, 2.0f, 0.25f));
    HeroDamageTrouble& second = Add<HeroDamageTrouble>(HeroDamage("twin", 3, 2.0f, 0.25f));
    Add<HeroDamageTrouble>(HeroDamage("", 3, 2.0f, 0.25f));
    TroubleBase& plain = Add<TroubleBase>(TroubleSettings<TroubleBase>("plain", 1));
    // A limit of 0 bars the trouble from use but not from lookup, so the manager still returns it
    // here.
    auto& never = *manager_->GetTroubleById("never");

    EXPECT_FALSE(never.IsAvailableToUse());
    Arrives("never");
    Arrives("unknown");
    Arrives("Twin");  // ids compare exactly
    Arrives("");
    EXPECT_EQ(never.UseCount(), 0);
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(manager_->GetTroubleById(""), nullptr) << "a trouble without an id is left out";
    EXPECT_TRUE(LogCapture().Contains("holds a trouble without an id"));

    // With a limit of 1 the first arrival is used and the second is turned down by the manager's
    // availability check.
    Arrives("plain");
    Arrives("plain");
    EXPECT_EQ(plain.UseCount(), 1) << "the manager checks what the plain trouble itself does not";

    Arrives("twin");
    // The first twin's two seconds are over and its limit of 3 is not reached, so it can take the
    // second arrival too. An id already taken never falls through to a later trouble.
    RunFor(2.5f);
    Arrives("twin");
    EXPECT_EQ(first.UseCount(), 2);
    EXPECT_EQ(second.UseCount(), 0) << "only the first of one id is used";
    EXPECT_EQ(manager_->GetTroubleById("twin"), &first);
    // The typed lookup gives null when the id exists but belongs to another class, so callers must
    // check the result even for a known id.
    EXPECT_EQ(manager_->GetTroubleById<WaveHealthTrouble>("twin"), nullptr) << "not of that kind";
}

// One use out of five leaves the limit far off, so after 30 s only the unfinished activity or
// recharge can explain the refusals. No "off" is relayed either, because no time-out ever comes.
TEST_F(TroublesTest, ATimeOfZeroOrLessKeepsTheTroubleRunningForTheRestOfTheGame) {
    HeroDamageTrouble& hero = Add<HeroDamageTrouble>(HeroDamage("stuck", 5, 0.0f, 0.25f));
    WaveHealthTrouble& wave = Add<WaveHealthTrouble>(WaveHealth("slow", 5, -1.0f, 0.25f));
    Arrives("stuck");
    Arrives("slow");
    RunFor(30.0f);
    EXPECT_TRUE(hero.IsActive());
    EXPECT_FALSE(hero.IsAvailableToUse());
    EXPECT_FALSE(wave.IsAvailableToUse()) << "still recharging";
    EXPECT_EQ(seen_, (std::vector<std::string>{"stuck on", "slow on"}));
}

TEST_F(TroublesTest, TheActivityStandsStillWhileTheGameIsPaused) {
    HeroDamageTrouble& trouble = Add<HeroDamageTrouble>(HeroDamage("fog", 1, 1.0f, 0.25f));
    Arrives("fog");
    TimerManager::PauseAll();
    // Three seconds pass against an activity of one. As none of them count, the whole second is
    // still to run after ResumeAll, and 1.1 s then ends it.
    RunFor(3.0f);
    EXPECT_TRUE(trouble.IsActive());
    TimerManager::ResumeAll();
    RunFor(1.1f);
    EXPECT_FALSE(trouble.IsActive());
}

TEST_F(TroublesTest, StopEndsAnActivityAndIsReportedEvenWhenNoneRan) {
    HeroDamageTrouble& idle = Add<HeroDamageTrouble>(HeroDamage("idle", 1, 5.0f, 0.25f));
    HeroDamageTrouble& running = Add<HeroDamageTrouble>(HeroDamage("running", 2, 5.0f, 0.25f));
    ASSERT_NE(manager_->GetTroubleById("idle"), nullptr);  // the manager relays what it has loaded
    // Stop raises the change event without asking whether an activity ran, so a listener can get
    // an "off" with no "on" before it.
    idle.Stop();
    EXPECT_EQ(seen_, std::vector<std::string>{"idle off"});

    Arrives("running");
    running.Stop();
    EXPECT_FALSE(running.IsActive());
    EXPECT_TRUE(running.IsAvailableToUse());
    // Longer than the five-second activity: a timer that Stop had left behind would fire in this
    // span and add a second "running off".
    RunFor(6.0f);
    EXPECT_EQ(seen_, (std::vector<std::string>{"idle off", "running on", "running off"})) << "no late time-out";
}

TEST_F(TroublesTest, LooksUpByExactClassAndByGroup) {
    auto general = TroubleSettings<HeroGeneralTrouble>("weak", 1);
    // Only this trouble gets a group. The other two keep the default, "base", so the hero group
    // below lacks fog although its class is a hero trouble: lookup by group reads the setting,
    // lookup by type reads the class.
    general.group = "hero";
    auto& weak = Add<HeroGeneralTrouble>(general);
    auto& fog = Add<HeroDamageTrouble>(HeroDamage("fog", 1, 1.0f, 0.25f));
    auto& horde = Add<WaveHealthTrouble>(WaveHealth("horde", 1, 1.0f, 0.25f));

    EXPECT_TRUE(manager_->GetTroublesByType<HeroTroubleBase>().empty()) << "a subclass does not match";
    EXPECT_EQ(manager_->GetTroublesByType<HeroDamageTrouble>(), std::vector<HeroDamageTrouble*>{&fog});
    EXPECT_EQ(manager_->GetTroublesByGroup("hero"), std::vector<TroubleBase*>{&weak});
    EXPECT_EQ(manager_->GetTroublesByGroup("base"), (std::vector<TroubleBase*>{&fog, &horde}));
}

TEST_F(TroublesTest, WithoutATimerManagerATimedTroubleRefusesItsUse) {
    // DestroyNow takes the timer manager away at once, so the arrival below finds none without a
    // step in between.
    engine::DestroyNow(TimerManager::ExistingInstance());
    HeroDamageTrouble& trouble = Add<HeroDamageTrouble>(HeroDamage("fog", 1, 1.0f, 0.25f));
    Arrives("fog");
    // The use is given up before it is counted or relayed, so a scene without timers can't use up
    // the limit.
    EXPECT_EQ(trouble.UseCount(), 0);
    EXPECT_TRUE(seen_.empty());
    EXPECT_TRUE(LogCapture().Contains("no timer manager in the scene"));
}

TEST_F(TroublesTest, TheManagerLetsGoOfTheServerAndItsListenersWhenDestroyed) {
    Add<HeroDamageTrouble>(HeroDamage("fog", 1, 1.0f, 0.25f));
    engine::Destroy(troubles_);
    // Destroy takes effect with the step, so the events are looked at only after it.
    Step();
    EXPECT_FALSE(RequestManager::OnActivateTrouble.Raise(std::string("fog"))) << "no handler left behind";
    // The fixture still holds its own subscription in relayed_, so an event without subscribers
    // means that the manager clears the whole list as it goes, not just its own handler.
    EXPECT_FALSE(TroublesManager::OnTroublesActivityChanged.HasSubscribers());
}

// A kind's delta against the inner layer's value, as the layer hands it in.
struct DeltaCase {
    // Becomes the test's name suffix, so it must be unique and made of letters and digits, as
    // GoogleTest requires.
    const char* name;
    // Gets a fresh object, adds one trouble to it and returns that trouble's change for a given
    // value.
    std::function<double(engine::GameObject&)> delta;
    double expected;
};

class TroubleDeltaTest : public SceneFixture, public ::testing::WithParamInterface<DeltaCase> {};

TEST_P(TroubleDeltaTest, TakesItsShareOfTheInnerValue) {
    engine::GameObject& object = engine::GameObject::Create("Troubles");
    EXPECT_DOUBLE_EQ(GetParam().delta(object), GetParam().expected);
}

// Starts from default settings and lets the callback change one of them, so each case shows only
// the coefficient it is about. The trouble is never used: the stat methods answer whether or not
// it is active, and it is the container that counts a hero trouble only while it runs.
template <class T>
T& MakeTrouble(engine::GameObject& object, const std::function<void(typename T::Settings&)>& set) {
    typename T::Settings settings;
    set(settings);
    return object.AddComponent<T>(settings);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TroubleDeltaTest,
    ::testing::Values(
        DeltaCase{"HeroDamageQuarterOf40",
                  [](engine::GameObject& o) {
                      // Hero coefficients take away: 40 * 0.25 = 10, returned as -10.
                      return MakeTrouble<HeroDamageTrouble>(o, [](auto& s) { s.damageCoef = 0.25f; }).GetDamage(40.0f);
                  },
                  -10.0},
        DeltaCase{
            "HeroStrength",
            [](engine::GameObject& o) {
                return MakeTrouble<HeroGeneralTrouble>(o, [](auto& s) { s.strengthCoef = 0.5f; }).GetStrength(30.0f);
            },
            -15.0},
        DeltaCase{
            "HeroAgility",
            [](engine::GameObject& o) {
                // 0.1f is not exactly a tenth, so the expected value repeats the float product and
                // is widened only afterwards; both sides then round alike.
                return MakeTrouble<HeroGeneralTrouble>(o, [](auto& s) { s.agilityCoef = 0.1f; }).GetAgility(20.0f);
            },
            static_cast<double>(-(0.1f * 20.0f))},
        DeltaCase{"HeroIntelligence",
                  [](engine::GameObject& o) {
                      return MakeTrouble<HeroGeneralTrouble>(o, [](auto& s) { s.intelligenceCoef = 0.25f; })
                          .GetIntelligence(8.0f);
                  },
                  -2.0},
        DeltaCase{
            "HeroMoveSpeed",
            [](engine::GameObject& o) {
                return MakeTrouble<HeroMoveSpeedTrouble>(o, [](auto& s) { s.moveSpeedCoef = 0.5f; }).GetMoveSpeed(6.0f);
            },
            -3.0},
        DeltaCase{"HeroPhysicsResist",
                  [](engine::GameObject& o) {
                      return MakeTrouble<HeroPhysicsResistTrouble>(o, [](auto& s) { s.physicsResistCoef = 0.75f; })
                          .GetPhysicsResist(4.0f);
                  },
                  -3.0},
        DeltaCase{
            "HeroGeneralLeavesDamage",
            [](engine::GameObject& o) {
                // A stat the kind has no say in gets a change of 0, so the layer can sum over all
                // its members without asking their class.
                return MakeTrouble<HeroGeneralTrouble>(o, [](auto& s) { s.strengthCoef = 0.5f; }).GetDamage(40.0f);
            },
            0.0},
        DeltaCase{"WaveHealthQuarterOf10",
                  [](engine::GameObject& o) {
                      // Health is whole: 10 * 0.25 = 2.5 becomes 3. Together with the case of -2.5
                      // below, which becomes -2, this fixes the rounding as halves going up,
                      // towards the larger number.
                      return MakeTrouble<WaveHealthTrouble>(o, [](auto& s) { s.healthCoef = 0.25f; }).GetMaxHealth(10);
                  },
                  3.0},
        DeltaCase{"WaveHealthQuarterOf100",
                  [](engine::GameObject& o) {
                      return MakeTrouble<WaveHealthTrouble>(o, [](auto& s) { s.healthCoef = 0.25f; }).GetMaxHealth(100);
                  },
                  25.0},
        DeltaCase{"WaveHealthMinusQuarterOf10",
                  [](engine::GameObject& o) {
                      // Rounding halves away from zero would give -3 here, and rounding them to
                      // even would give 2 in the positive case, so the pair rules out both.
                      return MakeTrouble<WaveHealthTrouble>(o, [](auto& s) { s.healthCoef = -0.25f; }).GetMaxHealth(10);
                  },
                  -2.0},
        DeltaCase{"WaveAttackSpeed",
                  [](engine::GameObject& o) {
                      // Wave coefficients add, where a hero's take away: 2 * 0.5 gives +1.
                      return MakeTrouble<WaveAttackSpeedTrouble>(o, [](auto& s) { s.attackSpeedCoef = 0.5f; })
                          .GetAttackSpeed(2.0f);
                  },
                  1.0},
        DeltaCase{"WaveDamage",
                  [](engine::GameObject& o) {
                      return MakeTrouble<WaveDamageTrouble>(o, [](auto& s) { s.damageCoef = 0.25f; }).GetDamage(40.0f);
                  },
                  10.0},
        DeltaCase{"WaveSpawnTimeScalesTheInterval",
                  [](engine::GameObject& o) {
                      return MakeTrouble<WaveSpawnTimeTrouble>(o, [](auto& s) { s.spawnTimeCoef = 0.5f; })
                          .GetIntervalBetweenOneEnemySpawn(3.0f);
                  },
                  1.5}),
    [](const ::testing::TestParamInfo<DeltaCase>& tested) { return std::string(tested.param.name); });

// The troubles as a stat layer over a fixed inner layer.
class TroublesContainerTest : public TroublesTest {
protected:
    void SetUp() override {
        TroublesTest::SetUp();
        // The test keeps its share of the inner layer, so it can change flags there after the
        // container has been built on it.
        inner_ = std::make_shared<FixedLayer>();
        inner_->Set(test::Stat::Damage, 40.0f).Set(test::Stat::MaxHealth, 100.0f).Set(test::Stat::MoveSpeed, 5.0f);
        // Neither is 0, so that a container passing the inner health or mana through would be
        // noticed.
        inner_->health = 70;
        inner_->mana = 30;
        layer_ = std::make_unique<TroublesContainer>(inner_);
    }
    std::shared_ptr<FixedLayer> inner_;
    std::unique_ptr<TroublesContainer> layer_;
};

TEST_F(TroublesContainerTest, RunningTroublesAddAgainstTheSameInnerValue) {
    auto& fog = Add<HeroDamageTrouble>(HeroDamage("fog", 1, 2.0f, 0.25f));
    auto& mist = Add<HeroDamageTrouble>(HeroDamage("mist", 1, 4.0f, 0.25f));
    auto& horde = Add<WaveHealthTrouble>(WaveHealth("horde", 1, 1.0f, 0.25f));
    layer_->Add(fog);
    layer_->Add(mist);
    layer_->Add(horde);
    EXPECT_FLOAT_EQ(layer_->Damage(), 40.0f) << "hero troubles count only while they run";
    // 100 + 100 * 0.25 = 125.
    EXPECT_EQ(layer_->MaxHealth(), 125) << "a wave trouble counts unused";

    Arrives("fog");
    EXPECT_FLOAT_EQ(layer_->Damage(), 30.0f);
    // Each takes a quarter of the inner 40, so 40 - 10 - 10 = 20; had the second worked on what
    // the first left, the result would be 22.5.
    Arrives("mist");
    EXPECT_FLOAT_EQ(layer_->Damage(), 20.0f) << "added, not compounded";
    // At 2.5 s fog's two seconds are over while mist's four are not, so one share of 10 comes
    // back; at 4.5 s the other does.
    RunFor(2.5f);
    EXPECT_FLOAT_EQ(layer_->Damage(), 30.0f);
    RunFor(2.0f);
    EXPECT_FLOAT_EQ(layer_->Damage(), 40.0f);
    EXPECT_FLOAT_EQ(layer_->MoveSpeed(), 5.0f);
    // Called with a base, the layer returns only the change, as a single trouble does, and not
    // base plus change as MaxHealth() does.
    EXPECT_EQ(layer_->GetMaxHealth(100), 25) << "the members' sum against a given base";
}

TEST_F(TroublesContainerTest, HoldsEachTroubleOnceAndLetsGoWithoutDestroyingIt) {
    auto& horde = Add<WaveHealthTrouble>(WaveHealth("horde", 1, 1.0f, 0.25f));
    auto& other = Add<WaveHealthTrouble>(WaveHealth("other", 1, 1.0f, 0.5f));
    layer_->Add(horde);
    // Adding a held trouble again is a no-op; counted twice it would make the maximum 150.
    layer_->Add(horde);
    EXPECT_EQ(layer_->Troubles(), std::vector<TroubleBase*>{&horde});
    EXPECT_EQ(layer_->MaxHealth(), 125);
    // Removing a trouble that isn't held returns false and leaves the others in place.
    EXPECT_FALSE(layer_->Remove(other));
    EXPECT_EQ(layer_->Troubles().size(), 1u);
    EXPECT_TRUE(layer_->Remove(horde));
    EXPECT_EQ(layer_->MaxHealth(), 100);
    layer_->Add(other);
    layer_->Clear();
    EXPECT_TRUE(layer_->Troubles().empty());
    EXPECT_EQ(manager_->GetTroubleById("other"), &other) << "the trouble lives on";
}

TEST_F(TroublesContainerTest, AnEmptyLayerIsTheInnerOneAndKeepsItsOwnHealthAndMana) {
    inner_->immortal = true;
    inner_->stun = true;
    inner_->invisible = true;
    auto& fog = Add<HeroDamageTrouble>(HeroDamage("fog", 1, 2.0f, 0.25f));
    for (const StatInfo& info : kStatTable) {
        // Stored stats are left out because the layer need not agree with the inner one on them;
        // health and mana are checked on their own below.
        if (info.rule == StatRule::Stored) continue;
        EXPECT_EQ(layer_->Get(info.stat), inner_->Get(info.stat)) << info.name;
    }
    EXPECT_EQ(layer_->Health(), 0) << "its own, not the inner layer's";
    EXPECT_EQ(layer_->Mana(), 0);
    layer_->SetHealth(12);
    EXPECT_EQ(layer_->Health(), 12);
    EXPECT_EQ(inner_->health, 70);

    layer_->Add(fog);
    Arrives("fog");
    EXPECT_TRUE(layer_->IsImmortal());
    EXPECT_TRUE(layer_->IsStun());
    EXPECT_TRUE(layer_->IsInvisible());
    // The flag is read from the inner layer at each call, so a change there shows at once.
    inner_->immortal = false;
    EXPECT_FALSE(layer_->IsImmortal()) << "no trouble sets a flag";
}

}  // namespace
}  // namespace tarnvale::test
