/*
 * Checks how effects with a limited life run out, restart and take in equal newcomers while a unit
 * holds them. A test adds effects to a unit, lets game time pass with Run, and then asks whether
 * the unit still holds the effect and whether the effect still runs. A pause, the owner's death
 * and a clear are the outside events that change this course. Two parametrized suites cover
 * durations that never end and pairs of offers that do or do not merge.
 */
#include "combat/EffectByTimer.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "abilities/ControlEffects.h"
#include "abilities/EffectDamagePerSecond.h"
#include "abilities/RegenerationEffects.h"
#include "abilities/StatChangingEffects.h"
#include "tests/abilities/StatusEffectsSupport.h"

namespace tarnvale {
namespace {

using test::StatusEffectsFixture;

class EffectByTimerTest : public StatusEffectsFixture {};

TEST_F(EffectByTimerTest, ATimedOutEffectLeavesItsContainerAndNeverMakesATimer) {
    test::PlainPerson& unit = Unit();
    // Counted before the effect is made, so a timer created by its constructor, by the add or at
    // the end would show as a difference.
    const int timersBefore = timers->TimerCount();
    auto effect = std::make_shared<EffectAcceleration>(2.0f, 0.5f);
    // Starts outside the progress values expected below, so an event that never came would fail
    // the checks.
    float lastProgress = -1;
    auto progress = effect->OnEffectLifeTimeProgressChange.Subscribe([&](float p) { lastProgress = p; });
    unit.AddEffect(effect);
    ASSERT_TRUE(effect->IsRunning());
    EXPECT_EQ(timers->TimerCount(), timersBefore) << "its container counts its time";
    Run(1.0f);
    // One of two seconds has passed, so progress is 1 / 2 = 0.5. The next second ends the life,
    // with progress at 1 and the effect out of the container.
    EXPECT_NEAR(lastProgress, 0.5f, 0.01f);
    EXPECT_TRUE(Holds(unit, *effect));
    Run(1.0f);
    EXPECT_FLOAT_EQ(lastProgress, 1.0f);
    EXPECT_FALSE(Holds(unit, *effect));
    EXPECT_FALSE(effect->IsRunning());
    EXPECT_EQ(timers->TimerCount(), timersBefore);
}

class EffectByTimerEndlessTest : public StatusEffectsFixture, public ::testing::WithParamInterface<float> {};

TEST_P(EffectByTimerEndlessTest, NeverTimesOutAndEndsOnlyWithItsOwnerOrAClear) {
    test::PlainPerson& unit = Unit();
    // Zero, negative and infinite durations all count as endless. The effect is still held after
    // 30 seconds, and the clear is what takes it out here.
    auto effect = std::make_shared<EffectDragonSlowdown>(GetParam(), 0.0f, 0.5f);
    unit.AddEffect(effect);
    Run(30.0f);
    EXPECT_TRUE(Holds(unit, *effect));
    unit.RemoveAllEffects();
    EXPECT_FALSE(Holds(unit, *effect));
}

INSTANTIATE_TEST_SUITE_P(Durations, EffectByTimerEndlessTest,
                         ::testing::Values(0.0f, -1.0f, std::numeric_limits<float>::infinity()), [](const auto& tp) {
                             // The index follows the order of the Values list, so the two have to
                             // be changed together or a case gets the wrong name.
                             return tp.index == 0   ? std::string("Zero")
                                    : tp.index == 1 ? std::string("Negative")
                                                    : std::string("Infinite");
                         });

TEST_F(EffectByTimerTest, TheOwnersDeathEndsItAtOnce) {
    test::PlainPerson& unit = Unit();
    auto effect = std::make_shared<EffectSlowdown>(60.0f, 0.5f);
    unit.AddEffect(effect);
    Run(1.0f);
    // Only one second of sixty has passed, so the timer cannot be what ends the effect. No time
    // runs after the kill either: the effect has to be gone when the call returns.
    unit.KillSelf();
    EXPECT_FALSE(Holds(unit, *effect));
    EXPECT_FALSE(effect->IsRunning());
}

TEST_F(EffectByTimerTest, APausedGameFreezesTheLifeTimer) {
    test::PlainPerson& unit = Unit();
    auto effect = std::make_shared<EffectSlowdown>(2.0f, 0.5f);
    unit.AddEffect(effect);
    Run(1.0f);
    // One of two seconds is used up here. The ten paused seconds add nothing, so one second is
    // still due after the resume.
    TimerManager::PauseAll();
    Run(10.0f);
    EXPECT_TRUE(Holds(unit, *effect));
    TimerManager::ResumeAll();
    Run(1.0f);
    EXPECT_FALSE(Holds(unit, *effect));
}

TEST_F(EffectByTimerTest, AnAbsorbedNewcomerRestartsThePresentTimerAndNeverStarts) {
    test::PlainPerson& unit = Unit();
    int updates = 0;
    auto counted = unit.EffectsContainer().ContainerUpdatedEvent.Subscribe([&] { ++updates; });
    auto first = std::make_shared<EffectSlowdown>(4.0f, 0.5f);
    unit.AddEffect(first);
    Run(3.0f);
    auto second = std::make_shared<EffectSlowdown>(4.0f, 0.5f);
    unit.AddEffect(second);
    // One update for the first add and one for the newcomer: being taken in is announced too,
    // although the list stays the same.
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(second->IsRunning());
    EXPECT_FALSE(Holds(unit, *second));
    Run(3.0f);  // past the first's own end: the restart counts from the newcomer
    EXPECT_TRUE(Holds(unit, *first));
    // The first effect started at 0 and was restarted at 3, so it ends at 3 + 4 = 7: still held at
    // 6, gone at 7.
    Run(1.0f);
    EXPECT_FALSE(Holds(unit, *first));
}

// Two offers in a row and how many effects they leave listed.
struct AbsorbCase {
    const char* name;
    // Factories instead of ready effects, because the cases are set up before a fixture has made
    // the units that may act as aggressors.
    std::function<std::shared_ptr<EffectBase>(GamePerson&, GamePerson&)> first;
    std::function<std::shared_ptr<EffectBase>(GamePerson&, GamePerson&)> second;
    std::size_t listed;
};

// Keeps the constructor arguments by value, since the factory is called long after this function
// has returned, and makes a new effect at each call. It ignores the two units, so it suits kinds
// that need no aggressor.
template <class E, class... A>
std::function<std::shared_ptr<EffectBase>(GamePerson&, GamePerson&)> Of(A... args) {
    return [=](GamePerson&, GamePerson&) { return std::make_shared<E>(args...); };
}

// The flag picks which of the two units is the aggressor, so a pair of offers can differ in that
// alone.
std::function<std::shared_ptr<EffectBase>(GamePerson&, GamePerson&)> Poison(float duration, float full, bool second) {
    return [=](GamePerson& a, GamePerson& b) {
        return EffectDamagePerSecond::Create(duration, full, second ? &b : &a, nullptr, DamageTypeEnum::Magic);
    };
}

class EffectAbsorbTest : public StatusEffectsFixture, public ::testing::WithParamInterface<AbsorbCase> {};

TEST_P(EffectAbsorbTest, ListsWhatWasNotTakenIn) {
    const AbsorbCase& c = GetParam();
    test::PlainPerson& unit = Unit();
    test::PlainPerson& aggressorA = Unit();
    test::PlainPerson& aggressorB = Unit();
    unit.AddEffect(c.first(aggressorA, aggressorB));
    unit.AddEffect(c.second(aggressorA, aggressorB));
    EXPECT_EQ(unit.Effects().size(), c.listed);
}

// A count of 1 means the second offer was taken in, 2 that both stand. What counts as equal
// depends on the kind: acceleration compares duration and value, the dragon slowdown only its
// duration, and poison also its aggressor. Health regeneration takes nothing in, so two equal ones
// are both listed.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EffectAbsorbTest,
    ::testing::Values(
        AbsorbCase{"SameKindDurationValue", Of<EffectAcceleration>(5.0f, 0.5f), Of<EffectAcceleration>(5.0f, 0.5f), 1},
        AbsorbCase{"OtherValue", Of<EffectAcceleration>(5.0f, 0.5f), Of<EffectAcceleration>(5.0f, 0.25f), 2},
        AbsorbCase{"OtherDuration", Of<EffectAcceleration>(5.0f, 0.5f), Of<EffectAcceleration>(6.0f, 0.5f), 2},
        AbsorbCase{"OtherKind", Of<EffectAcceleration>(5.0f, 0.5f), Of<EffectSlowdown>(5.0f, 0.5f), 2},
        AbsorbCase{"DragonByDurationOnly", Of<EffectDragonSlowdown>(5.0f, 0.1f, 0.5f),
                   Of<EffectDragonSlowdown>(5.0f, 0.9f, 0.2f), 1},
        AbsorbCase{"StunSameDuration", Of<EffectStun>(2.0f), Of<EffectStun>(2.0f), 1},
        AbsorbCase{"RegenerationNever", Of<EffectHealthRegeneration>(5.0f, 0.1f),
                   Of<EffectHealthRegeneration>(5.0f, 0.1f), 2},
        AbsorbCase{"PoisonSameAggressor", Poison(5.0f, 100.0f, false), Poison(5.0f, 100.0f, false), 1},
        AbsorbCase{"PoisonOtherAggressor", Poison(5.0f, 100.0f, false), Poison(5.0f, 100.0f, true), 2}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(EffectByTimerTest, ARestartTouchesOnlyTheIdenticalEffect) {
    test::PlainPerson& unit = Unit();
    auto first = std::make_shared<EffectSlowdown>(4.0f, 0.5f);
    auto other = std::make_shared<EffectSlowdown>(4.0f, 0.25f);
    unit.AddEffect(first);
    unit.AddEffect(other);
    Run(3.0f);
    // Identical to the first only: the first restarts, the other runs out on time.
    unit.AddEffect(std::make_shared<EffectSlowdown>(4.0f, 0.5f));
    // The time is now 4.5. The other effect ended at 4, while the first was restarted at 3 and
    // would last until 7.
    Run(1.5f);
    EXPECT_TRUE(Holds(unit, *first));
    EXPECT_FALSE(Holds(unit, *other));
    EXPECT_EQ(unit.Effects().size(), 1u);
}

}  // namespace
}  // namespace tarnvale
