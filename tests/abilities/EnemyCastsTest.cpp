/*
 * Runs enemy casts in game time and checks their cycles, how a hit breaks them, and how a manager
 * copies them from templates. A typical test makes a cast, subscribes its counters, hands the cast
 * to an enemy at spawn and then calls StartClock. The spawn activates the cast, so counters
 * attached later would miss the first activation. From there RunTo moves the game to moments
 * measured from that start, mostly just before and just after an expected switch.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/BlinkCast.h"
#include "abilities/CastsManager.h"
#include "abilities/InvisibleCast.h"
#include "combat/Damage.h"
#include "combat/DamageInfo.h"
#include "foundation/flow/Timer.h"
#include "levels/ControlPoint.h"
#include "platform/engine/Time.h"
#include "tests/units/EnemyTestSupport.h"
#include "units/ai/FSMmemory.h"
#include "units/ai/Route.h"

namespace tarnvale {
namespace {

class EnemyCastFixture : public test::EnemyFixture {
protected:
    // The cast sits on a game object of its own, not on the enemy; it meets its owner when a test
    // passes it to SpawnEnemy or to Run.
    InvisibleCast& MakeInvisible(float cooldown, float duration) {
        InvisibleCast::Settings settings;
        settings.id = "Invisible";
        settings.cooldown = cooldown;
        settings.duration = duration;
        return engine::GameObject::Create("Invisible").AddComponent<InvisibleCast>(settings);
    }
    BlinkCast& MakeBlink(float cooldown, float distance) {
        BlinkCast::Settings settings;
        settings.id = "Blink";
        settings.cooldown = cooldown;
        settings.blinkDistance = distance;
        return engine::GameObject::Create("Blink").AddComponent<BlinkCast>(settings);
    }
    // The casts' clock starts when their enemy is spawned.
    void StartClock() { start = engine::Time::TimeSinceStart(); }
    // Runs on to `seconds` of game time after StartClock.
    void RunTo(float seconds) { RunFor(start + seconds - engine::Time::TimeSinceStart()); }
    // Engine time at the last StartClock. RunTo takes off the time already passed, so its targets
    // are absolute: RunTo(2) followed by RunTo(5) runs three seconds more, not five.
    float start = 0;

    void Hit(Enemy& enemy, float amount = 1) {
        test::RewardedPerson& attacker = MakeAttacker(PersonType::Ally, enemy.Position() + engine::Vector3(1, 0, 0));
        const DamageInfo info(*std::make_shared<Damage>(&attacker, &enemy, DamageTypeEnum::None, amount));
        (void)enemy.TakeDamage(info);
    }

    struct Counts {
        int activated = 0;
        int deactivated = 0;
        int cooldownEnded = 0;
    };
    // The lambdas hold a reference to counts, so counts has to outlive any event the cast raises
    // while subscribed.
    void Count(CastBase& cast, Counts& counts) {
        subscriptions.push_back(cast.OnCastActivated.Subscribe([&counts](CastBase&) { ++counts.activated; }));
        subscriptions.push_back(cast.OnCastDeactivated.Subscribe([&counts](CastBase&) { ++counts.deactivated; }));
        subscriptions.push_back(cast.OnCastCooldownEnded.Subscribe([&counts](CastBase&) { ++counts.cooldownEnded; }));
    }
    void TearDown() override {
        // The counters captured by the lambdas are locals of the test body and already gone here.
        // Dropping the subscriptions before the base TearDown keeps events raised during it from
        // writing to them.
        subscriptions.clear();
        test::EnemyFixture::TearDown();
    }
    std::vector<engine::Subscription> subscriptions;
};

// ---- invisible cast --------------------------------------------------------------

struct Sample {
    float at;
    bool invisible;
};

class InvisibleCastTest : public EnemyCastFixture {
protected:
    struct Cloaked {
        InvisibleCast& cast;
        Enemy& enemy;
    };
    // An enemy at the origin with a cast of cooldown 4 and duration 3 whose
    // events go to `counts`, its clock started.
    Cloaked SpawnCloaked(Counts& counts) {
        InvisibleCast& cast = MakeInvisible(4, 3);
        Count(cast, counts);
        // Counting has to start before this spawn, which itself activates the cast: the activated
        // counter stands at 1 right after it.
        Enemy& enemy = SpawnEnemy({0, 0, 0}, {}, {&cast});
        StartClock();
        return {cast, enemy};
    }
};

// One cycle is 4 s of cooldown and then 3 s of invisibility, 7 s in all. The enemy starts out
// visible and is unseen from 4 to 7, from 11 to 14 and again from 18.
TEST_F(InvisibleCastTest, NeverHitItAlternatesCooldownAndInvisibility) {
    InvisibleCast& cast = MakeInvisible(4, 3);
    Counts counts;
    Count(cast, counts);
    std::vector<float> progress;
    subscriptions.push_back(
        cast.OnCastCooldownProgressChange.Subscribe([&progress](float p) { progress.push_back(p); }));
    Enemy& enemy = SpawnEnemy({0, 0, 0}, {}, {&cast});
    StartClock();
    EXPECT_EQ(counts.activated, 1);
    RunTo(2);
    // Every frame of the cooldown reports how far it is.
    ASSERT_FALSE(progress.empty());
    // Two of four seconds gives 0.5; the margin of 0.02 is 0.08 s of game time.
    EXPECT_NEAR(progress.back(), 0.5f, 0.02f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    const std::vector<Sample> samples{{3.9f, false}, {4.1f, true},  {6.9f, true},   {7.1f, false}, {10.9f, false},
                                      {11.1f, true}, {13.9f, true}, {14.1f, false}, {18.1f, true}};
    for (const Sample& sample : samples) {
        RunTo(sample.at);
        EXPECT_EQ(enemy.IsInvisible(), sample.invisible) << "at " << sample.at;
        // While unseen it keeps no lookout.
        EXPECT_EQ(enemy.IsFindTarget(), !sample.invisible) << "at " << sample.at;
    }
    // Cooldowns end at 4, 11 and 18, so by the last sample at 18.1 there have been three.
    // Invisibility running out by itself at 7 and 14 does not count as a deactivation.
    EXPECT_EQ(counts.cooldownEnded, 3);
    EXPECT_EQ(counts.deactivated, 0);
}

TEST_F(InvisibleCastTest, AHitWhileInvisibleEndsItForGood) {
    Counts counts;
    auto [cast, enemy] = SpawnCloaked(counts);
    RunTo(5);
    ASSERT_TRUE(enemy.IsInvisible());
    Hit(enemy);
    EXPECT_FALSE(enemy.IsInvisible());
    EXPECT_TRUE(enemy.IsFindTarget());
    EXPECT_EQ(counts.deactivated, 1);
    // Without the hit the enemy would be unseen again at 11.5, 13 and 19, inside the spans 11 to
    // 14 and 18 to 21.
    for (const float at : {7.5f, 11.5f, 13.0f, 19.0f, 30.0f}) {
        RunTo(at);
        EXPECT_FALSE(enemy.IsInvisible()) << "at " << at;
    }
    EXPECT_TRUE(cast.Hitted());
    // Spent: running it again does nothing until it is reset.
    cast.Run(enemy);
    EXPECT_EQ(counts.activated, 1);
    cast.Reset();
    cast.Run(enemy);
    EXPECT_EQ(counts.activated, 2);
}

// Unlike a hit taken while invisible, this one raises no deactivation: the running cooldown still
// ends once, at 4, and the cycle stops there. The check at 12 falls in what would have been the
// second invisible span, after a second cooldown would have ended at 11.
TEST_F(InvisibleCastTest, AHitDuringTheCooldownLetsItRunOutButNothingFollows) {
    Counts counts;
    auto [cast, enemy] = SpawnCloaked(counts);
    RunTo(2);
    Hit(enemy);
    EXPECT_EQ(counts.deactivated, 0);
    RunTo(4.5f);
    EXPECT_EQ(counts.cooldownEnded, 1);
    EXPECT_FALSE(enemy.IsInvisible());
    RunTo(12);
    EXPECT_FALSE(enemy.IsInvisible());
    EXPECT_EQ(counts.cooldownEnded, 1);
}

TEST_F(InvisibleCastTest, RunningItWhileInvisibleChangesNothing) {
    Counts counts;
    auto [cast, enemy] = SpawnCloaked(counts);
    RunTo(5);
    ASSERT_TRUE(enemy.IsInvisible());
    EXPECT_FALSE(cast.CanActive());
    // Had this Run started the duration anew, the invisibility would last until 8 and the check at
    // 7.1 would fail.
    cast.Run(enemy);
    EXPECT_EQ(counts.activated, 1);
    RunTo(6.9f);
    EXPECT_TRUE(enemy.IsInvisible());
    RunTo(7.1f);
    EXPECT_FALSE(enemy.IsInvisible());
}

TEST_F(InvisibleCastTest, ADeadOwnerIsNotRunForAndAMissingTimeOutNeverRuns) {
    InvisibleCast& cast = MakeInvisible(4, 3);
    Enemy& enemy = SpawnEnemy();
    StartClock();
    enemy.Death();
    Counts counts;
    Count(cast, counts);
    // The enemy was spawned without casts, so this Run is the first to give the cast an owner. A
    // dead one is refused before the cooldown begins: the timer exists but is not started.
    cast.Run(enemy);
    EXPECT_EQ(counts.activated, 0);
    ASSERT_NE(cast.CooldownTimer(), nullptr);
    EXPECT_FALSE(cast.CooldownTimer()->IsStarted());

    // A cooldown of 0 would stall the cycle in its cooldown: it is logged and never runs.
    InvisibleCast& stalled = MakeInvisible(0, 3);
    EXPECT_TRUE(LogCapture().Contains("cooldown must be above 0"));
    Counts stalledCounts;
    Count(stalled, stalledCounts);
    Enemy& other = SpawnEnemy({3, 0, 3}, {}, {&stalled});
    EXPECT_EQ(stalledCounts.activated, 0);
    EXPECT_TRUE(other.IsFindTarget());
}

// ---- blink cast --------------------------------------------------------------------

class BlinkCastTest : public EnemyCastFixture {
protected:
    // Four points along x, 8 apart, on the fixture's floor.
    Route& Line() {
        Route::Settings settings;
        settings.routeNumber = 1;
        const std::vector<engine::Vector3> at{{-12, 0, 0}, {-4, 0, 0}, {4, 0, 0}, {12, 0, 0}};
        for (std::size_t i = 0; i < at.size(); ++i) {
            engine::GameObject& p = engine::GameObject::Create("Point" + std::to_string(i));
            p.GetTransform().SetPosition(at[i]);
            settings.points.emplace_back(&p.AddComponent<ControlPoint>(ControlPoint::Settings{0.0f}));
        }
        return engine::GameObject::Create("Route").AddComponent<Route>(settings);
    }
    Enemy& SpawnOnLine(CastBase& cast) {
        Route& route = Line();
        Enemy* enemy = manager->CreateEnemy(*engine::Resources::Load(test::kTestEnemyPath));
        enemy->SetControlType(ControlTypeEnum::Client);
        // The spawn at x -10 lies between the first point at -12 and the second at -4, so a first
        // blink of 5 ends at -5, still short of the second point. The tests expect no walking in
        // between: positions may differ by half a unit at most.
        enemy->Init(engine::Resources::Load(test::kTestEnemyClassPath).get(), {}, 8, &route,
                    Enemy::SpawnPoint{{-10, 0, 0}, engine::Quaternion(1, 0, 0, 0)}, {&cast});
        return *enemy;
    }
};

TEST_F(BlinkCastTest, EveryCooldownTheEnemyJumpsAheadAlongItsRoute) {
    BlinkCast& cast = MakeBlink(2, 5);
    Enemy& enemy = SpawnOnLine(cast);
    StartClock();
    Step();
    EXPECT_NEAR(enemy.Position().x, -10, 0.5f);
    // The invisible cast leaves the lookout on during its cooldown; this one has it off from the
    // activation.
    EXPECT_FALSE(enemy.IsFindTarget());
    RunTo(2.2f);
    EXPECT_NEAR(enemy.Position().x, -5, 0.5f);
    EXPECT_EQ(enemy.Mind()->Memory()->GetItem<std::int32_t>("nextRoutePointIndex"), 1);
    // The second blink goes from -5 to 0 and passes the point at -4, so the next point in memory
    // moves on from index 1 to index 2, the one at 4.
    RunTo(4.2f);
    EXPECT_NEAR(enemy.Position().x, 0, 0.5f);
    EXPECT_EQ(enemy.Mind()->Memory()->GetItem<std::int32_t>("nextRoutePointIndex"), 2);
    // The cycle keeps it from looking for targets all along.
    EXPECT_FALSE(enemy.IsFindTarget());
}

TEST_F(BlinkCastTest, AHitDuringTheCooldownStopsEveryFurtherBlink) {
    BlinkCast& cast = MakeBlink(2, 5);
    Counts counts;
    Count(cast, counts);
    Enemy& enemy = SpawnOnLine(cast);
    StartClock();
    RunTo(1);
    Hit(enemy);
    // A hit in the cooldown breaks this cast at once, where the invisible cast lets the cooldown
    // run out. Blinks would have come at 2, 4 and 6, so the position at 7 shows that none
    // followed.
    EXPECT_EQ(counts.deactivated, 1);
    EXPECT_TRUE(enemy.IsFindTarget());
    RunTo(7);
    EXPECT_NEAR(enemy.Position().x, -10, 0.5f);
    EXPECT_EQ(counts.cooldownEnded, 0);
    cast.Run(enemy);
    EXPECT_EQ(counts.activated, 1);
}

// ---- casts manager ---------------------------------------------------------------

class CastsManagerTest : public EnemyCastFixture {
protected:
    void SetUp() override {
        EnemyCastFixture::SetUp();
        // Three names are in play: the manager is given the path TestCasts/Cloak, its copies are
        // named after the template, Cloak, and they are asked for by the cast id, Invisible.
        engine::Template invisible;
        invisible.name = "Cloak";
        invisible.build = [](engine::GameObject& root) {
            InvisibleCast::Settings settings;
            settings.id = "Invisible";
            settings.cooldown = 4;
            settings.duration = 3;
            root.AddComponent<InvisibleCast>(settings);
        };
        engine::Resources::RegisterTemplate("TestCasts/Cloak", invisible);
    }
    CastsManager& MakeCasts(std::vector<std::string> paths) {
        CastsManager::Settings settings;
        for (std::string& path : paths) settings.casts.push_back(engine::TemplateRef{std::move(path)});
        return engine::GameObject::Create("Casts").AddComponent<CastsManager>(settings);
    }
};

TEST_F(CastsManagerTest, CopiesAreMadeByIdAndMissingIdsLeftOut) {
    CastsManager& casts = MakeCasts({"TestCasts/Cloak"});
    EXPECT_EQ(casts.CastIds(), (std::vector<std::string>{"Invisible"}));
    const std::vector<CastBase*> copies = casts.GetCasts({"Invisible", "NoSuchCast"});
    ASSERT_EQ(copies.size(), 1u);
    CastBase& copy = *copies[0];
    EXPECT_EQ(copy.Id(), "Invisible");
    // What comes back is a new copy and not the template the manager keeps.
    EXPECT_NE(&copy, casts.CastTemplate("Invisible"));
    EXPECT_EQ(copy.GetGameObject().Name(), "Cloak_instance");
    EXPECT_EQ(copy.GetTransform().Parent(), &casts.GetTransform());
    EXPECT_EQ(casts.CastInstances(), (std::vector<CastBase*>{&copy}));
    EXPECT_TRUE(LogCapture().Contains("NoSuchCast"));
    EXPECT_TRUE(casts.GetCasts({}).empty());
}

TEST_F(CastsManagerTest, ADestroyedCopyLeavesTheListAndTheTemplateNeverRuns) {
    CastsManager& casts = MakeCasts({"TestCasts/Cloak", "TestCasts/Missing"});
    EXPECT_TRUE(LogCapture().Contains("TestCasts/Missing"));
    CastBase* first = casts.GetCast("Invisible");
    CastBase* second = casts.GetCast("Invisible");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Enemy& enemy = SpawnEnemy({0, 0, 0}, {}, {first});
    StartClock();
    RunTo(5);
    EXPECT_TRUE(enemy.IsInvisible());
    // The template itself was stopped and never started a cycle.
    EXPECT_FALSE(casts.CastTemplate("Invisible")->IsActive());
    // Two ways out are tried: the cast's own Destroy, and destroying its game object. Both are
    // read after a Step, and the second also empties the enemy's own list.
    second->Destroy();
    Step();
    EXPECT_EQ(casts.CastInstances(), (std::vector<CastBase*>{first}));
    engine::Destroy(&first->GetGameObject());
    Step();
    EXPECT_TRUE(casts.CastInstances().empty());
    EXPECT_TRUE(enemy.Casts().empty());
}

TEST_F(CastsManagerTest, ADuplicateHandedToAnEnemyIsDestroyedAndLeavesTheManager) {
    CastsManager& casts = MakeCasts({"TestCasts/Cloak"});
    // Both copies carry the same id and the enemy keeps just one of them. The other is destroyed,
    // so after the Step the manager lists exactly what the enemy holds.
    Enemy& enemy = SpawnEnemy({0, 0, 0}, {}, casts.GetCasts({"Invisible", "Invisible"}));
    StartClock();
    Step();
    ASSERT_EQ(enemy.Casts().size(), 1u);
    EXPECT_EQ(casts.CastInstances(), enemy.Casts());
}

TEST_F(CastsManagerTest, TheBundledCastTemplatesRead) {
    CastsManager& casts = MakeCasts({"Casts/Invisible", "Casts/Blink"});
    // The ids come back in alphabetical order here, not in the order of the paths.
    EXPECT_EQ(casts.CastIds(), (std::vector<std::string>{"Blink", "Invisible"}));
    auto* invisible = dynamic_cast<InvisibleCast*>(casts.CastTemplate("Invisible"));
    auto* blink = dynamic_cast<BlinkCast*>(casts.CastTemplate("Blink"));
    ASSERT_NE(invisible, nullptr);
    ASSERT_NE(blink, nullptr);
    EXPECT_GT(invisible->Cooldown(), 0);
    EXPECT_GT(invisible->Duration(), 0);
    EXPECT_GT(blink->BlinkDistance(), 0);
    EXPECT_FALSE(invisible->Name().empty());
    EXPECT_FALSE(LogCapture().Contains("Error"));
}

}  // namespace
}  // namespace tarnvale
