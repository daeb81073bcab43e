/*
 * Covers GamePlayEffect and the GamePlayEffectsManager that hands effects out: which types give
 * one, how long it plays, and what its owner's death and a hero's respawn do to it. The fixture's
 * manager maps types to template paths, and its unit carries both a GamePerson and a Hero, so a
 * test can kill it through owner_ and bring it back through hero_. PlayEffect takes position,
 * type, parent, life time and owner, in that order. Finished effects may return to a pool, so
 * tests ask ObjectPool::IsSpawned instead of whether the object still exists.
 */
#include "presentation/GamePlayEffect.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ParticleEmitter.h"
#include "presentation/GamePlayEffectAnimation.h"
#include "presentation/GamePlayEffectForHero.h"
#include "presentation/GamePlayEffectsManager.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "units/GamePlayEffectRequests.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// A unit that only dies.
class TestPerson final : public GamePerson {
public:
    // The return type is qualified because the method has the same name and hides the type inside
    // the class.
    tarnvale::PersonType PersonType() const override { return tarnvale::PersonType::Enemy; }
    // Ignores all damage, so the unit dies only when a test calls Death().
    float TakeDamage(const DamageInfo&) override { return 0; }
};

class GamePlayEffectTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GamePlayEffectsManager::Settings settings;
        settings.effectLevelUp.path = "Effects/LevelUp";
        settings.effectStun.path = "Effects/Stun";
        settings.effectRevivalHero.path = "Effects/RevivalHero";
        settings.effectMPRageHero.path = "Effects/RageHero";
        // A path with no template behind it, as opposed to types such as Tap whose path is not set
        // at all; both must give null.
        settings.effectMoney.path = "Effects/NoSuchEffect";
        manager_ = &engine::GameObject::Create("Effects").AddComponent<GamePlayEffectsManager>(settings);
        engine::GameObject& unit = engine::GameObject::Create("Unit");
        owner_ = &unit.AddComponent<TestPerson>();
        // The respawn event carries a Hero while the effects are given the other component as
        // owner. What links the two is that they sit on the same object.
        hero_ = &unit.AddComponent<test::TestHero>();
        Step();
    }
    void TearDown() override {
        subscriptions_.clear();
        SceneFixture::TearDown();
    }

    // Tests attach this after PlayEffect has returned, so the first start is not counted and
    // started_ shows restarts only.
    void Count(GamePlayEffect& effect) {
        subscriptions_.push_back(effect.StartEffectEvent.Subscribe([this](GamePlayEffect&) { ++started_; }));
        subscriptions_.push_back(effect.EndEffectEvent.Subscribe([this](GamePlayEffect&) { ++ended_; }));
    }
    // Skips empty particle slots. One running emitter is enough for true, so false means that the
    // whole effect is quiet.
    static bool AnyEmitting(const GamePlayEffect& effect) {
        for (const auto& particle : effect.Particles()) {
            if (particle && particle->IsEmitting()) return true;
        }
        return false;
    }

    GamePlayEffectsManager* manager_ = nullptr;
    TestPerson* owner_ = nullptr;
    Hero* hero_ = nullptr;
    int started_ = 0;
    int ended_ = 0;
    std::vector<engine::Subscription> subscriptions_;
};

struct NoEffectCase {
    std::string name;
    GamePlayEffectType type;
};

class GamePlayEffectNoneTest : public GamePlayEffectTest, public ::testing::WithParamInterface<NoEffectCase> {};

TEST_P(GamePlayEffectNoneTest, GivesNothingAndCreatesNothing) {
    EXPECT_EQ(manager_->PlayEffect({0, 0, 0}, GetParam().type), nullptr);
    // A refused request must not leave an instance behind in the pool either.
    EXPECT_EQ(manager_->EffectInstanceCount(), 0);
}

// The values 14 and -1 come in by cast, so the lookup is tried beyond both ends of the type range.
// The others are a kind that has no effect, a type with no path and a path that leads nowhere.
INSTANTIATE_TEST_SUITE_P(Types, GamePlayEffectNoneTest,
                         ::testing::Values(NoEffectCase{"BackStabEnemy", GamePlayEffectType::BackStabEnemy},
                                           NoEffectCase{"OutOfRange", static_cast<GamePlayEffectType>(14)},
                                           NoEffectCase{"Negative", static_cast<GamePlayEffectType>(-1)},
                                           NoEffectCase{"UnsetTemplate", GamePlayEffectType::Tap},
                                           NoEffectCase{"UnknownTemplatePath", GamePlayEffectType::Money}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

TEST_F(GamePlayEffectTest, KillSelfEffectPlaysItsParticlesDurationThenGoesBackToThePool) {
    // No life time is passed, so the effect takes the 1.5 seconds of its particles; the checks at
    // 1.4 and 1.6 seconds lie on either side of that.
    GamePlayEffect* effect = manager_->PlayEffect({1, 2, 3}, GamePlayEffectType::LevelUP);
    ASSERT_NE(effect, nullptr);
    engine::GameObject& object = effect->GetGameObject();
    EXPECT_FLOAT_EQ(effect->LifeTime(), 1.5f);
    EXPECT_TRUE(AnyEmitting(*effect));
    EXPECT_EQ(object.GetTransform().Position(), engine::Vector3(1, 2, 3));
    RunFor(1.4f);
    EXPECT_TRUE(engine::ObjectPool::IsSpawned(object));
    RunFor(0.2f);
    EXPECT_FALSE(engine::ObjectPool::IsSpawned(object));
    // The count includes instances resting in the pool: the effect was given back, not destroyed.
    EXPECT_EQ(manager_->EffectInstanceCount(), 1);
}

TEST_F(GamePlayEffectTest, EffectThatDoesNotKillItselfStopsAfterItsLifeAndAGraceAndStays) {
    GamePlayEffect* effect = manager_->PlayEffect({0, 0, 0}, GamePlayEffectType::Stun, nullptr, 2, owner_);
    ASSERT_NE(effect, nullptr);
    Count(*effect);
    // The life time is 2 seconds, yet the particles still run at 2.05 and have stopped by 2.15, so
    // the grace ends somewhere between the two.
    RunFor(2.05f);
    EXPECT_TRUE(AnyEmitting(*effect));
    EXPECT_EQ(ended_, 0);
    RunFor(0.1f);
    EXPECT_FALSE(AnyEmitting(*effect));
    EXPECT_EQ(ended_, 1);
    EXPECT_FALSE(effect->HasTimer());
    // Unlike the level-up effect, this one stays spawned after it ends, until something gives it
    // back.
    EXPECT_TRUE(engine::ObjectPool::IsSpawned(effect->GetGameObject()));
}

TEST_F(GamePlayEffectTest, PlayWhileTheTimerRunsDoesNotRestart) {
    GamePlayEffect* effect = manager_->PlayEffect({0, 0, 0}, GamePlayEffectType::Stun, nullptr, 2, owner_);
    ASSERT_NE(effect, nullptr);
    Count(*effect);
    RunFor(1.5f);
    // Were this to restart the clock, the effect would last until about 3.5 seconds; being quiet
    // at 2.2 proves that the call changed nothing.
    effect->Play();
    EXPECT_EQ(started_, 0);
    RunFor(0.7f);
    EXPECT_FALSE(AnyEmitting(*effect));  // ended on the first play's clock
}

TEST_F(GamePlayEffectTest, OwnersDeathStopsAPlainEffectAtOnce) {
    GamePlayEffect* effect = manager_->PlayEffect({0, 0, 0}, GamePlayEffectType::Stun, nullptr, 5, owner_);
    ASSERT_NE(effect, nullptr);
    Count(*effect);
    // No frame is run after this, so the effect has to react within the call itself.
    owner_->Death();
    EXPECT_EQ(ended_, 1);
    EXPECT_FALSE(effect->HasTimer());
    EXPECT_FALSE(AnyEmitting(*effect));
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
}

TEST_F(GamePlayEffectTest, ZeroLifeTimeIgnoresTheOwner) {
    // With a life time of 0 the effect does not keep the owner it is given, so the death below
    // cannot end it.
    GamePlayEffect* effect = manager_->PlayEffect({0, 0, 0}, GamePlayEffectType::Stun, nullptr, 0, owner_);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Owner(), nullptr);
    Count(*effect);
    owner_->Death();
    EXPECT_EQ(ended_, 0);
}

TEST_F(GamePlayEffectTest, HeroBoundEffectHidesAtDeathAndReturnsAtRespawn) {
    GamePlayEffect* effect = manager_->PlayEffect({0, 0, 0}, GamePlayEffectType::RevivalHero, nullptr, 10, owner_);
    ASSERT_NE(effect, nullptr);
    Count(*effect);
    engine::GameObject& object = effect->GetGameObject();
    RunFor(1);
    owner_->Death();
    EXPECT_FALSE(object.ActiveSelf());
    // Hiding is a pause and not an end: the end event stays silent and the timer is kept for the
    // return.
    EXPECT_EQ(ended_, 0);
    EXPECT_TRUE(effect->HasTimer());
    // About nine of the ten seconds are left, so twenty more would end the effect if they counted.
    RunFor(20);  // the life time stands still while hidden
    EXPECT_TRUE(engine::ObjectPool::IsSpawned(object));
    // Raised by hand, since nothing in this test respawns the hero.
    HeroManager::OnHeroRespawned.Raise(*hero_);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(AnyEmitting(*effect));
}

TEST_F(GamePlayEffectTest, AnotherHerosRespawnDoesNotWakeTheEffect) {
    GamePlayEffect* effect = manager_->PlayEffect({0, 0, 0}, GamePlayEffectType::RevivalHero, nullptr, 10, owner_);
    ASSERT_NE(effect, nullptr);
    owner_->Death();
    // This hero sits on an object of its own, so its respawn has nothing to do with the owner that
    // died.
    Hero& other = engine::GameObject::Create("Other").AddComponent<test::TestHero>();
    HeroManager::OnHeroRespawned.Raise(other);
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
}

TEST_F(GamePlayEffectTest, UnderAParentThePositionIsLocal) {
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    // Offset and scale make the two readings differ: local (1, 0, 0) is x 12 in the world, while
    // placing the effect at world x 1 would give a local x of -4.5.
    parent.GetTransform().SetLocalScale({2, 2, 2});
    GamePlayEffect* effect = manager_->PlayEffect({1, 0, 0}, GamePlayEffectType::LevelUP, &parent.GetTransform());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetTransform().LocalPosition(), engine::Vector3(1, 0, 0));
    EXPECT_EQ(effect->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(effect->GetTransform().Parent(), &parent.GetTransform());
}

TEST_F(GamePlayEffectTest, AUnitsRequestIsPlayedByTheManagerAndOnlyByIt) {
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    // The request names no manager; it arrives through an event the manager subscribes to, and
    // exactly one instance shows that it was handled once.
    GamePlayEffectRequests::Request({1, 0, 0}, GamePlayEffectType::LevelUP, &parent.GetTransform());
    ASSERT_EQ(manager_->EffectInstanceCount(), 1);
    ASSERT_EQ(parent.GetTransform().ChildCount(), 1);
    EXPECT_NE(parent.GetTransform().GetChild(0)->GetGameObject().GetComponent<GamePlayEffect>(), nullptr);
    GamePlayEffectRequests::Request({0, 0, 0}, GamePlayEffectType::BackStabEnemy);
    EXPECT_EQ(manager_->EffectInstanceCount(), 1) << "a kind without a mark plays nothing";

    // Goes at once, without a frame. The event is static and outlives the manager, so a
    // subscription left behind would call into a destroyed object on the next request.
    engine::DestroyNow(&manager_->GetGameObject());
    EXPECT_FALSE(GamePlayEffectRequests::OnGamePlayEffectRequested.HasSubscribers());
    GamePlayEffectRequests::Request({0, 0, 0}, GamePlayEffectType::LevelUP);  // dropped, and no crash
}

TEST_F(GamePlayEffectTest, StopEffectGivesAPlayingEffectBackAndToleratesNothing) {
    GamePlayEffectsManager::StopEffect(nullptr);
    GamePlayEffect* effect = manager_->PlayEffect({0, 0, 0}, GamePlayEffectType::LevelUP);
    ASSERT_NE(effect, nullptr);
    // Taken before the stop; the object outlives it because stopping returns it to the pool.
    engine::GameObject& object = effect->GetGameObject();
    GamePlayEffectsManager::StopEffect(effect);
    EXPECT_FALSE(engine::ObjectPool::IsSpawned(object));
    // Handed out again it plays as new.
    GamePlayEffect* again = manager_->PlayEffect({0, 0, 0}, GamePlayEffectType::LevelUP);
    // The same pointer comes back, so the instance was reused. That it emits again shows that
    // stopping left no running timer to block the new play.
    ASSERT_EQ(again, effect);
    EXPECT_TRUE(AnyEmitting(*again));
    EXPECT_EQ(manager_->EffectInstanceCount(), 1);
}

TEST_F(GamePlayEffectTest, AnAnimatedHeroEffectRunsItsClipOnlyWhileItShows) {
    // The cast gives null both when there is no effect and when it is of another kind, so one
    // assertion covers the two.
    auto* effect = dynamic_cast<GamePlayEffectAnimation*>(
        manager_->PlayEffect({0, 0, 0}, GamePlayEffectType::RageHero, nullptr, 10, owner_));
    ASSERT_NE(effect, nullptr) << "the template's effect is the animated kind";
    engine::ClipPlayer* clip = effect->EffectAnimation();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsPlaying("Pulse"));

    owner_->Death();
    // The clip has to stop together with the hiding, not just go out of sight.
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_FALSE(effect->GetGameObject().ActiveSelf());

    HeroManager::OnHeroRespawned.Raise(*hero_);
    // The resume is recognised by its log line, so rewording that message breaks this test.
    EXPECT_TRUE(LogCapture().Contains("Resume"));
    EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
    EXPECT_TRUE(clip->IsPlaying("Pulse"));

    // Stop has to silence the clip as well as the particles, although the owner is alive and life
    // time remains.
    effect->Stop();
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_FALSE(AnyEmitting(*effect));
}

}  // namespace
}  // namespace tarnvale::test
