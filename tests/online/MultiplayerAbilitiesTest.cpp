/*
 * Takes multiplayer abilities through whole uses in simulated time and checks what they cost, give
 * and take back. OwnerRun charges the current hero's mana, gives the user's effects and is
 * followed by a cooldown; OpponentRun plays the other side's use and charges nothing. A test
 * typically makes a hero, then an ability, runs one of the two sides and moves the clock with Run
 * or Step. The current hero, the timer pause and the mana coefficient are reached through static
 * members, so they do not belong to a single ability.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "online/MultiplayerAbilityBase.h"
#include "online/MultiplayerAbilityCreation.h"
#include "online/MultiplayerAbilityIgnoring.h"
#include "online/MultiplayerAbilityRabies.h"
#include "online/MultiplayerEffects.h"
#include "platform/engine/GameObject.h"
#include "presentation/GamePlayEffectsManager.h"
#include "tests/units/EnemyTestSupport.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// Quarter-second frames, so the lifetimes of 10 s and cooldowns of 20 s
// fall on whole frames; a hero with room for 1000 mana and the enemy factory.
class MultiplayerAbilitiesTest : public EnemyFixture {
protected:
    static constexpr float kFrame = 0.25f;
    void Configure(engine::RuntimeOptions& options) override { options.frameStep = kFrame; }

    void SetUp() override {
        EnemyFixture::SetUp();
        engine::GameObject::Create("Heroes").AddComponent<HeroManager>();
    }

    // Registers the hero as the current one, which is how the abilities find whom to charge and
    // treat. The check on Mana() catches an amount that did not arrive unchanged, which would
    // spoil the sums that follow.
    TestHero& CurrentHero(int mana) {
        Warrior::Settings settings = HeroClass();
        settings.baseMaxMana = 1000;
        TestHero& made = MakeHero(settings);
        HeroManager::SetCurrentHero(&made);
        made.SetMana(mana);
        EXPECT_EQ(made.Mana(), mana);
        return made;
    }

    // Settings that are left out keep the ability's defaults, and the tests count on these: a cost
    // of 300, an effect of 10 s and a cooldown of 20 s.
    template <class A>
    A& MakeAbility(typename A::Settings settings = {}) {
        if (settings.id.empty()) settings.id = "mp_ability";
        return engine::GameObject::Create("Ability").AddComponent<A>(settings);
    }

    // The added half rounds to the nearest frame instead of cutting off: 9.75 s gives 39 frames,
    // 0.25 s gives 1.
    void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Enemies that dodge a tenth of the blows of their own.
    Warrior::Settings EnemyClass() const override {
        Warrior::Settings settings = PlainEnemyClass(100);
        settings.baseDodgeChance = 0.1f;
        return settings;
    }

    // Gives the first effect of type E or of a type derived from it, null if there is none. The
    // pointer is borrowed from the unit's list, so use it before time passes that may end the
    // effect.
    template <class E>
    static E* Find(GamePerson& unit) {
        for (const auto& effect : unit.Effects()) {
            if (auto* found = dynamic_cast<E*>(effect.get())) return found;
        }
        return nullptr;
    }
};

TEST_F(MultiplayerAbilitiesTest, ManaOfExactlyTheCostSufficesAndLeavesNone) {
    TestHero& me = CurrentHero(300);
    auto& ability = MakeAbility<MultiplayerAbilityCreation>();
    EXPECT_TRUE(ability.CanActive());
    ability.OwnerRun();
    EXPECT_EQ(me.Mana(), 0);
    EXPECT_TRUE(ability.IsActive());
    EXPECT_NE(Find<MultiplayerOwnerEffectCreation>(me), nullptr);
}

TEST_F(MultiplayerAbilitiesTest, TooLittleManaOrNoHeroRunsNothing) {
    auto& ability = MakeAbility<MultiplayerAbilityIgnoring>();
    int activated = 0;
    auto counting = ability.OnOwnerEffectActivated.Subscribe([&](MultiplayerAbilityBase&) { ++activated; });
    EXPECT_FALSE(ability.EnoughMana()) << "no current hero";
    ability.OwnerRun();
    TestHero& me = CurrentHero(299);
    ability.OwnerRun();
    EXPECT_EQ(me.Mana(), 299);
    EXPECT_FALSE(ability.IsActive());
    EXPECT_EQ(activated, 0);
}

TEST_F(MultiplayerAbilitiesTest, TapsWhileActiveOrCoolingCostNothing) {
    TestHero& me = CurrentHero(900);
    auto& ability = MakeAbility<MultiplayerAbilityRabies>();
    ability.OwnerRun();
    ASSERT_EQ(me.Mana(), 600);
    int before = me.Mana();
    ability.OwnerRun();  // active
    EXPECT_EQ(me.Mana(), before);
    // The 10 s of the effect and 5 of the 20 s of cooldown go by. The 600 mana left would pay for
    // another use, so the refusal below is due to the cooldown.
    Run(15.0f);
    ASSERT_FALSE(ability.IsActive());
    before = me.Mana();
    ability.OwnerRun();  // cooling down
    EXPECT_EQ(me.Mana(), before);
    EXPECT_FALSE(ability.CanActive());
}

// In quarter-second frames the effect ends on frame 40 and the cooldown on frame 120, that is
// after 10 s + 20 s. The looks one frame earlier, at 9.75 s and 29.75 s, show that neither end
// comes early. After the use 700 mana remain, so CanActive hangs on the cooldown here.
TEST_F(MultiplayerAbilitiesTest, AUseAtZeroCoolsFromTenAndIsUsableAgainAtThirty) {
    CurrentHero(1000);
    auto& ability = MakeAbility<MultiplayerAbilityCreation>();
    int cooldownStarted = 0;
    int cooldownEnded = 0;
    auto started = ability.OnOwnerAbilityCooldownStarted.Subscribe([&](MultiplayerAbilityBase&) { ++cooldownStarted; });
    auto ended = ability.OnOwnerAbilityCooldownEnded.Subscribe([&](MultiplayerAbilityBase&) { ++cooldownEnded; });
    ability.OwnerRun();
    Run(9.75f);
    EXPECT_TRUE(ability.IsActive());
    EXPECT_EQ(cooldownStarted, 0);
    Run(0.25f);
    EXPECT_FALSE(ability.IsActive());
    EXPECT_EQ(cooldownStarted, 1);
    Run(19.75f);
    EXPECT_FALSE(ability.CanActive()) << "29.75 s: still cooling";
    EXPECT_EQ(cooldownEnded, 0);
    Run(0.25f);
    EXPECT_EQ(cooldownEnded, 1);
    EXPECT_TRUE(ability.CanActive());
}

// Both events write into one list, so their order can be read from it. The size is asserted before
// the last two entries are read, because size() - 2 is unsigned and would wrap around on a shorter
// list.
TEST_F(MultiplayerAbilitiesTest, TheRemainingTimeZeroComesBeforeTheCooldownsEnd) {
    CurrentHero(1000);
    auto& ability = MakeAbility<MultiplayerAbilityIgnoring>();
    std::vector<std::string> seen;
    auto remaining = ability.OnOwnerAbilityCooldownRemainingTimeChange.Subscribe(
        [&](float seconds) { seen.push_back(seconds == 0.0f ? "zero" : "left"); });
    auto ended = ability.OnOwnerAbilityCooldownEnded.Subscribe([&](MultiplayerAbilityBase&) { seen.push_back("end"); });
    ability.OwnerRun();
    Run(30.0f);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.back(), "end");
    EXPECT_EQ(seen[seen.size() - 2], "zero");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "zero"), 1);
}

// Both sides start together, so 5 s before the pause and 5 s after it make up their 10 s, and the
// 60 s between must not count. The second pause is likewise far longer than the 20 s of cooldown
// it holds up.
TEST_F(MultiplayerAbilitiesTest, APauseStopsAllThreeTimers) {
    CurrentHero(1000);
    auto& ability = MakeAbility<MultiplayerAbilityRabies>();
    ability.OwnerRun();
    ability.OpponentRun();
    Run(5.0f);
    TimerManager::PauseAll();
    Run(60.0f);
    EXPECT_TRUE(ability.IsActive());
    EXPECT_TRUE(ability.OpponentEffectTimer()->IsStarted());
    TimerManager::ResumeAll();
    Run(5.0f);
    EXPECT_FALSE(ability.IsActive());
    EXPECT_FALSE(ability.OpponentEffectTimer()->IsStarted());
    ASSERT_TRUE(ability.CooldownTimer()->IsStarted());
    TimerManager::PauseAll();
    Run(60.0f);
    EXPECT_TRUE(ability.CooldownTimer()->IsStarted());
    // The pause was set on the manager and not on this ability, so it is lifted before the test
    // ends.
    TimerManager::ResumeAll();
}

TEST_F(MultiplayerAbilitiesTest, TheOpponentSideWithoutAHeroDoesNothingAtAll) {
    Enemy& enemy = SpawnEnemy();
    auto& ability = MakeAbility<MultiplayerAbilityRabies>();
    int activated = 0;
    auto counting = ability.OnOpponentEffectActivated.Subscribe([&](MultiplayerAbilityBase&) { ++activated; });
    ability.OpponentRun();
    EXPECT_EQ(activated, 0);
    EXPECT_EQ(Find<MultiplayerEffectCriticalDamage>(enemy), nullptr);
    EXPECT_FALSE(ability.OpponentEffectTimer()->IsStarted());
}

// The effect of the other side's use lands on the current hero. Its decrement of 4 turns the mana
// coefficient into 1/4 = 0.25 for 10 s, after which it is 1 again.
TEST_F(MultiplayerAbilitiesTest, TheOpponentSideNeedsNoManaAndHasNoCooldown) {
    TestHero& me = CurrentHero(0);
    auto& ability = MakeAbility<MultiplayerAbilityCreation>();
    int activated = 0;
    int deactivated = 0;
    auto on = ability.OnOpponentEffectActivated.Subscribe([&](MultiplayerAbilityBase&) { ++activated; });
    auto off = ability.OnOpponentEffectDeactivated.Subscribe([&](MultiplayerAbilityBase&) { ++deactivated; });
    ability.OpponentRun();
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(me.Mana(), 0);
    EXPECT_NE(Find<MultiplayerOpponentEffectCreation>(me), nullptr);
    EXPECT_FLOAT_EQ(Hero::manaCostCoef.Get(), 0.25f);
    Run(10.0f);
    EXPECT_EQ(deactivated, 1);
    EXPECT_FLOAT_EQ(Hero::manaCostCoef.Get(), 1.0f);
    EXPECT_FALSE(ability.CooldownTimer()->IsStarted());
    EXPECT_FALSE(ability.IsActive());
}

// The late enemy appears at 4 s and gets 10 - 4 = 6 s, so its effect ends together with the early
// one's. The single frame before the look counts as well: 4 + 0.25 + 5.75 = 10 s.
TEST_F(MultiplayerAbilitiesTest, AnEnemySpawnedFourSecondsIntoRabiesGetsItsEffectForSix) {
    CurrentHero(1000);
    Enemy& early = SpawnEnemy();
    auto& ability = MakeAbility<MultiplayerAbilityRabies>();
    ability.OwnerRun();
    EXPECT_NEAR(early.DodgeChance(), 0.6f, 1e-5f);
    Run(4.0f);
    Enemy& late = SpawnEnemy({2, 0, 0});
    Step();
    const MultiplayerEffectDodgeChance* given = Find<MultiplayerEffectDodgeChance>(late);
    ASSERT_NE(given, nullptr);
    EXPECT_FLOAT_EQ(given->Duration(), 6.0f);
    EXPECT_NEAR(late.DodgeChance(), 0.6f, 1e-5f);
    Run(5.75f);  // 10 s of the side: everything it gave ends with it
    EXPECT_NEAR(late.DodgeChance(), 0.1f, 1e-5f);
    EXPECT_NEAR(early.DodgeChance(), 0.1f, 1e-5f);
    Enemy& after = SpawnEnemy({4, 0, 0});
    Step();
    EXPECT_EQ(Find<MultiplayerEffectDodgeChance>(after), nullptr) << "the side has ended";
}

TEST_F(MultiplayerAbilitiesTest, TheOtherSidesRabiesTreatsEnemiesSpawnedMeanwhileForWhatIsLeft) {
    CurrentHero(0);
    auto& ability = MakeAbility<MultiplayerAbilityRabies>();
    ability.OpponentRun();
    Run(4.0f);
    Enemy& late = SpawnEnemy();
    Step();
    const MultiplayerEffectCriticalDamage* given = Find<MultiplayerEffectCriticalDamage>(late);
    ASSERT_NE(given, nullptr);
    EXPECT_FLOAT_EQ(given->Duration(), 6.0f);
}

// One hero takes both roles to tell the sides apart. The two runs start on the same frame, so one
// stretch of 10 s ends both.
TEST_F(MultiplayerAbilitiesTest, IgnoringSlowsTheUserAndHidesTheOtherHero) {
    TestHero& me = CurrentHero(1000);
    auto& ability = MakeAbility<MultiplayerAbilityIgnoring>();
    const float speed = me.MoveSpeed();
    ability.OwnerRun();
    EXPECT_FLOAT_EQ(me.MoveSpeed(), speed / 2);
    EXPECT_FALSE(me.IsInvisible());
    ability.OpponentRun();
    EXPECT_TRUE(me.IsInvisible());
    Run(10.0f);
    EXPECT_FALSE(me.IsInvisible());
    EXPECT_FLOAT_EQ(me.MoveSpeed(), speed);
}

// Whether a mark of that template sits anywhere under the unit.
bool CarriesMultiplayerMark(const engine::Transform& at, const std::string& mark) {
    // A mark that is switched off does not count. The name is searched for the text rather than
    // compared whole, so additions to an instance's name do no harm. The unit itself is looked at
    // first, then its children in depth.
    if (at.GetGameObject().Name().find(mark) != std::string::npos && at.GetGameObject().ActiveInHierarchy()) {
        return true;
    }
    return std::any_of(at.Children().begin(), at.Children().end(),
                       [&mark](const engine::Transform* child) { return CarriesMultiplayerMark(*child, mark); });
}

TEST_F(MultiplayerAbilitiesTest, TheOtherSidesIgnoringMarksItsEnemiesThoseSpawnedMeanwhileToo) {
    GamePlayEffectsManager::Settings effects;
    effects.effectMPIgnoringMobs.path = "Effects/IgnoringMobs";
    engine::GameObject::Create("Effects").AddComponent<GamePlayEffectsManager>(effects);
    CurrentHero(0);
    Enemy& early = SpawnEnemy();
    auto& ability = MakeAbility<MultiplayerAbilityIgnoring>();
    ability.OpponentRun();
    Step();
    EXPECT_TRUE(CarriesMultiplayerMark(early.GetTransform(), "IgnoringMobs"));
    Run(4.0f);
    Enemy& meanwhile = SpawnEnemy({2, 0, 0});
    Step();
    EXPECT_TRUE(CarriesMultiplayerMark(meanwhile.GetTransform(), "IgnoringMobs"));
    Run(6.5f);
    Enemy& after = SpawnEnemy({4, 0, 0});
    Step();
    EXPECT_FALSE(CarriesMultiplayerMark(after.GetTransform(), "IgnoringMobs")) << "the side has ended";
}

// Unusable values are replaced one by one: the life time of 0 becomes 10 s and the cost of -5
// becomes 300, and the ability is still made.
TEST_F(MultiplayerAbilitiesTest, ATimeOfZeroInTheDataIsLoggedAndKeepsTheDefault) {
    MultiplayerAbilityCreation::Settings settings;
    settings.lifeTime = 0;
    settings.manaCost = -5;
    auto& ability = MakeAbility<MultiplayerAbilityCreation>(settings);
    EXPECT_FLOAT_EQ(ability.LifeTime(), 10.0f);
    EXPECT_EQ(ability.ManaCost(), 300);
    EXPECT_TRUE(LogCapture().Contains("life time"));
}

}  // namespace
}  // namespace tarnvale::test
