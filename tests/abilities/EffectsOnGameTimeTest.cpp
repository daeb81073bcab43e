/*
 * Checks that timed effects count their own time: they tick and end without a timer manager in the
 * scene, follow the game speed and stand still during a pause. Frames are a quarter of a second
 * long, so lifetimes end on whole frames and a test can look at both the last frame before an end
 * and the end itself. The first fixture has a hero and the damage queue; the pause fixture builds
 * on it and adds the game flow, timers and effects manager.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "abilities/ControlEffects.h"
#include "abilities/EffectDamagePerSecond.h"
#include "abilities/EffectDamageShield.h"
#include "combat/AttackManager.h"
#include "combat/EffectByTimer.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "presentation/GamePlayEffectsManager.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "tests/units/GamePersonTestSupport.h"

namespace tarnvale {
namespace {

// A quarter is exact in binary, so summed frames carry no rounding error and a 3 s effect ends on
// its twelfth frame.
constexpr float kQuarterFrame = 0.25f;

// A hero brought up where the shop and the hero screens bring it: no timer
// manager, no game flow, only the damage queue a poison hands its hits to.
class EffectsWithoutTimersTest : public test::SceneFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override { options.frameStep = kQuarterFrame; }

    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Attacks").AddComponent<AttackManager>();
        Warrior::Settings heroClass;
        heroClass.baseMaxHealth = 500;
        hero = &test::MakeUnitOf<test::TestHero>(heroClass);
        hero->Respawn();
        Step();
    }

    // The division is cut to whole frames, so pass multiples of 0.25: Run(0.6f) would take two
    // frames, only 0.5 s.
    void Run(float seconds) { Step(static_cast<int>(seconds / kQuarterFrame)); }

    bool Holds(const EffectBase& effect) {
        // Compares addresses, so another effect of the same kind does not count as this one.
        for (const auto& listed : hero->Effects()) {
            if (listed.get() == &effect) return true;
        }
        return false;
    }

    static int SceneObjects() { return engine::SceneManager::ActiveScene().ObjectCount(); }

    test::TestHero* hero = nullptr;
};

struct TimedKindCase {
    const char* name;
    // A factory and not a ready effect, because test parameters are made before the scene and its
    // aggressor exist.
    std::function<std::shared_ptr<EffectByTimer>(GamePerson& aggressor)> make;
};

class EffectsWithoutTimersKindTest : public EffectsWithoutTimersTest,
                                     public ::testing::WithParamInterface<TimedKindCase> {};

TEST_P(EffectsWithoutTimersKindTest, TicksOnTheHeroAndEndsAfterItsDurationWithoutMakingAnObject) {
    test::PlainPerson& aggressor = test::MakeUnit({});
    Step();
    std::shared_ptr<EffectByTimer> effect = GetParam().make(aggressor);
    ASSERT_NE(effect, nullptr);
    // Counted after the aggressor and the effect are made, so only adding or running the effect
    // can change the number.
    const int objectsBefore = SceneObjects();
    hero->AddEffect(effect);
    ASSERT_TRUE(Holds(*effect));
    EXPECT_TRUE(effect->IsRunning());
    EXPECT_EQ(SceneObjects(), objectsBefore) << "the effect counts its own time";
    // Eleven of the twelve frames: the effect must still be held at 2.75 s and be gone at 3.
    Run(2.75f);
    EXPECT_TRUE(Holds(*effect));
    EXPECT_NEAR(effect->Elapsed(), 2.75f, 1e-4f);
    Run(0.25f);
    EXPECT_FALSE(Holds(*effect));
    EXPECT_FALSE(effect->IsRunning());
    EXPECT_EQ(SceneObjects(), objectsBefore);
}

// Every kind is made to last 3 s, because the times in the test are fixed to that. A kind that
// needs no aggressor ignores the argument.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EffectsWithoutTimersKindTest,
    ::testing::Values(TimedKindCase{"Stun", [](GamePerson&) { return std::make_shared<EffectStun>(3.0f); }},
                      TimedKindCase{"DamageOverTime",
                                    [](GamePerson& aggressor) {
                                        return EffectDamagePerSecond::Create(3.0f, 90.0f, &aggressor, nullptr,
                                                                             DamageTypeEnum::Magic);
                                    }},
                      TimedKindCase{"Shield", [](GamePerson&) { return EffectDamageShield::Create(3.0f, 50); }}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(EffectsWithoutTimersTest, AStunHoldsTheHeroForItsDurationOnly) {
    hero->AddEffect(std::make_shared<EffectStun>(2.0f));
    EXPECT_TRUE(hero->IsStun());
    Run(1.75f);
    EXPECT_TRUE(hero->IsStun());
    Run(0.25f);
    EXPECT_FALSE(hero->IsStun());
}

TEST_F(EffectsWithoutTimersTest, ADamageOverTimeHitsTheHeroOnceASecond) {
    test::PlainPerson& aggressor = test::MakeUnit({});
    Step();
    const int healthBefore = hero->Health();
    // Without health to lose, the comparisons below could not show a hit.
    ASSERT_GT(healthBefore, 0);
    hero->AddEffect(EffectDamagePerSecond::Create(3.0f, 90.0f, &aggressor, nullptr, DamageTypeEnum::Magic));
    Run(1.0f);
    Step();  // the damage queue drains after the frame's units
    const int afterOne = hero->Health();
    EXPECT_LT(afterOne, healthBefore);
    // Covers the two seconds the poison has left, with time to spare for the queue to deliver the
    // last hit.
    Run(5.0f);
    EXPECT_LT(hero->Health(), afterOne);
    EXPECT_TRUE(hero->Effects().empty());
}

TEST_F(EffectsWithoutTimersTest, TheGameSpeedScalesTheLifetime) {
    engine::Time::SetTimeScale(2.0f);
    auto effect = std::make_shared<EffectStun>(3.0f);
    hero->AddEffect(effect);
    // At double speed a frame is worth 0.5 s, so five frames reach 2.5 s and the sixth reaches the
    // stun's 3 s.
    Run(1.25f);  // 2.5 s of game time
    EXPECT_TRUE(Holds(*effect));
    Run(0.25f);
    EXPECT_FALSE(Holds(*effect));
}

// A level: the game's flow and timers, and the stun mark played over a stunned hero.
class EffectsPauseTest : public EffectsWithoutTimersTest {
protected:
    void SetUp() override {
        // The hero is already up when the managers arrive, so the pause has to work on a hero
        // older than the game flow.
        EffectsWithoutTimersTest::SetUp();
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        game = &managers.AddComponent<GameManager>();
        managers.AddComponent<TimerManager>();
        GamePlayEffectsManager::Settings settings;
        settings.effectStun.path = "Effects/Stun";
        managers.AddComponent<GamePlayEffectsManager>(settings);
        Step();
    }

    static bool Emitting(const GamePlayEffect& visual) {
        for (const auto& particle : visual.Particles()) {
            if (particle && particle->IsEmitting()) return true;
        }
        return false;
    }

    GameManager* game = nullptr;
};

TEST_F(EffectsPauseTest, APauseFreezesAStunAndItsMarkWhichEndThreeSecondsOfGameTimeAfterTheStart) {
    auto stun = std::make_shared<EffectStun>(3.0f);
    hero->AddEffect(stun);
    // Kept as a reference of the test's own, to tell after the stun has let go whether the mark
    // was destroyed or only given back.
    engine::Ref<GamePlayEffect> mark(stun->RunnedStunFX());
    ASSERT_TRUE(mark);
    Run(1.0f);

    game->Pause();
    // Makes sure the pause has reached the timers before the loop relies on it.
    ASSERT_TRUE(TimerManager::IsPaused());
    // The stun has 2 s left, so five seconds are enough to catch one that ignores the pause: it
    // would end inside the loop.
    for (int second = 0; second < 5; ++second) {
        Run(1.0f);
        ASSERT_TRUE(hero->IsStun()) << "after " << second + 1 << " s of pause";
        ASSERT_TRUE(mark);
        EXPECT_TRUE(engine::ObjectPool::IsSpawned(mark->GetGameObject()));
        EXPECT_TRUE(Emitting(*mark)) << "the mark stays while the hero is stunned";
    }
    EXPECT_NEAR(stun->Elapsed(), 1.0f, 1e-4f);

    game->Resume();
    // 1 + 1.75 = 2.75 s of game time, one frame short of the end. The paused seconds add nothing.
    Run(1.75f);
    EXPECT_TRUE(hero->IsStun());
    ASSERT_TRUE(mark);
    EXPECT_TRUE(Emitting(*mark));
    Run(0.25f);
    EXPECT_FALSE(hero->IsStun());
    EXPECT_EQ(stun->RunnedStunFX(), nullptr);
    ASSERT_TRUE(mark);
    EXPECT_FALSE(engine::ObjectPool::IsSpawned(mark->GetGameObject()));
}

TEST_F(EffectsPauseTest, APausedLifetimeRaisesNoProgress) {
    auto stun = std::make_shared<EffectStun>(3.0f);
    int progressEvents = 0;
    // Subscribed before the stun is added, so the event of its first frame is counted too.
    auto counted = stun->OnEffectLifeTimeProgressChange.Subscribe([&](float) { ++progressEvents; });
    hero->AddEffect(stun);
    Run(1.0f);
    // One event a frame: four in the first second, none in the eight paused frames, and two more
    // in the last half second.
    EXPECT_EQ(progressEvents, 4);
    game->Pause();
    Run(2.0f);
    EXPECT_EQ(progressEvents, 4);
    game->Resume();
    Run(0.5f);
    EXPECT_EQ(progressEvents, 6);
}

}  // namespace
}  // namespace tarnvale
