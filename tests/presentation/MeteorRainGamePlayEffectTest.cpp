/*
 * Plays the meteor rain from its resource template and checks its launches, its falls and its
 * return to the pool. A rain launches its meteors one after another; a meteor emits from its
 * "Fall" child on the way down and from its "Burn" child once it has landed. Tests take one Step
 * after a spawn before they activate anything, so the components have had a frame in the scene.
 */
#include "presentation/MeteorRainGamePlayEffect.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Resources.h"
#include "presentation/MeteorGamePlayEffect.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// The game's own rain: three meteors of 1 s, 0.2 s apart.
constexpr const char* kRain = "Effects/MeteorRain";

class MeteorRainGamePlayEffectTest : public SceneFixture {
protected:
    engine::GameObject& SpawnRain() {
        const auto templ = engine::Resources::LoadTemplate(kRain);
        EXPECT_NE(templ, nullptr);
        engine::GameObject* rain = engine::ObjectPool::Spawn(templ, {5, 0, 5});
        EXPECT_NE(rain, nullptr);
        return *rain;
    }
    static std::vector<MeteorGamePlayEffect*> Meteors(engine::GameObject& rain) {
        return rain.GetComponentsInChildren<MeteorGamePlayEffect>(true);
    }
    // Finds the child by its name and uses the result directly, so the meteors in the template
    // must keep a "Fall" child with an emitter on it.
    static engine::ParticleEmitter& Fall(MeteorGamePlayEffect& meteor) {
        return *meteor.GetTransform().Find("Fall")->GetGameObject().GetComponent<engine::ParticleEmitter>();
    }
    static engine::ParticleEmitter& Burn(MeteorGamePlayEffect& meteor) {
        return *meteor.GetTransform().Find("Burn")->GetGameObject().GetComponent<engine::ParticleEmitter>();
    }
    static int Falling(engine::GameObject& rain) {
        int count = 0;
        for (MeteorGamePlayEffect* meteor : Meteors(rain)) count += Fall(*meteor).IsEmitting() ? 1 : 0;
        return count;
    }
    // Counts a meteor that falls or burns, so one that has already landed still counts as launched
    // while its burn emits.
    static int Launched(engine::GameObject& rain) {
        int count = 0;
        for (MeteorGamePlayEffect* meteor : Meteors(rain)) {
            count += Fall(*meteor).IsEmitting() || Burn(*meteor).IsEmitting() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(MeteorRainGamePlayEffectTest, TemplateHoldsThreeMeteorsOfOneSecond) {
    engine::GameObject& rain = SpawnRain();
    const auto meteors = Meteors(rain);
    ASSERT_EQ(meteors.size(), 3u);
    for (const MeteorGamePlayEffect* meteor : meteors) EXPECT_FLOAT_EQ(meteor->Duration(), 1.0f);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

TEST_F(MeteorRainGamePlayEffectTest, RainOfThreeGoesBackToThePoolThreePointSixSecondsAfterActivation) {
    engine::GameObject& rain = SpawnRain();
    Step();
    rain.GetComponent<MeteorRainGamePlayEffect>()->ActivateEffect();
    // The two checks, at 3.55 s and 3.65 s, close in on 3.6 s from both sides. That figure equals
    // 3 * (1.0 + 0.2), the meteors' fall times and intervals added up.
    RunFor(3.55f);
    EXPECT_TRUE(engine::ObjectPool::IsSpawned(rain));
    RunFor(0.1f);
    EXPECT_FALSE(engine::ObjectPool::IsSpawned(rain));
}

TEST_F(MeteorRainGamePlayEffectTest, MeteorsFallOneIntervalApartStartingJustAfterTheFirstInterval) {
    engine::GameObject& rain = SpawnRain();
    Step();
    rain.GetComponent<MeteorRainGamePlayEffect>()->ActivateEffect();
    // Exactly one interval is not yet enough for the first launch. The checks then come at 0.25,
    // 0.45 and 0.65 s, each 0.05 s past a launch, so rounding in the frame times can't tip them.
    RunFor(0.2f);
    EXPECT_EQ(Launched(rain), 0);
    RunFor(0.05f);
    EXPECT_EQ(Launched(rain), 1);
    RunFor(0.2f);
    EXPECT_EQ(Launched(rain), 2);
    RunFor(0.2f);
    EXPECT_EQ(Launched(rain), 3);
    EXPECT_FALSE(rain.GetComponent<MeteorRainGamePlayEffect>()->IsStart());
}

TEST_F(MeteorRainGamePlayEffectTest, MeteorFallsToItsOriginAndBurnsThere) {
    engine::GameObject& rain = SpawnRain();
    Step();
    MeteorGamePlayEffect& meteor = *Meteors(rain).front();
    engine::Transform& fall = Fall(meteor).GetTransform();
    ASSERT_TRUE(meteor.StartPos().has_value());
    EXPECT_EQ(*meteor.StartPos(), engine::Vector3(3, 12, 0));

    meteor.ActivateMeteor();
    EXPECT_TRUE(fall.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Fall(meteor).IsEmitting());
    RunFor(0.5f);
    // Half of the 1 s fall leaves half of the height, 12 * 0.5 = 6. One frame moves the meteor by
    // 0.2, which the margin covers.
    EXPECT_NEAR(fall.LocalPosition().y, 6.0f, 0.3f);
    EXPECT_FALSE(Burn(meteor).IsEmitting());

    RunFor(0.55f);
    EXPECT_FALSE(fall.GetGameObject().ActiveSelf());
    EXPECT_FALSE(Fall(meteor).IsEmitting());
    EXPECT_TRUE(Burn(meteor).IsEmitting());

    // A second fall starts from the captured height again.
    meteor.ActivateMeteor();
    EXPECT_EQ(fall.LocalPosition(), engine::Vector3(3, 12, 0));
}

TEST_F(MeteorRainGamePlayEffectTest, RainFromThePoolReplaysAsNew) {
    engine::GameObject& first = SpawnRain();
    engine::Ref<engine::GameObject> kept(first);
    Step();
    first.GetComponent<MeteorRainGamePlayEffect>()->ActivateEffect();
    RunFor(3.7f);
    ASSERT_FALSE(engine::ObjectPool::IsSpawned(first));

    engine::GameObject& again = SpawnRain();
    // The pool hands out the very object it got back, so the index of 0 below shows that the state
    // of the first run was reset.
    EXPECT_EQ(&again, kept.Get());
    Step();
    MeteorRainGamePlayEffect& rain = *again.GetComponent<MeteorRainGamePlayEffect>();
    EXPECT_EQ(rain.Index(), 0);
    rain.ActivateEffect();
    RunFor(0.25f);
    EXPECT_EQ(rain.Index(), 1);
}

TEST_F(MeteorRainGamePlayEffectTest, EmptyRainStillGoesAway) {
    engine::GameObject& object = engine::GameObject::Create("EmptyRain");
    MeteorRainGamePlayEffect& rain = object.AddComponent<MeteorRainGamePlayEffect>();
    engine::Ref<engine::GameObject> kept(object);
    Step();
    rain.ActivateEffect();
    Step(3);
    // This rain was created directly and not spawned from the pool, so going away means being
    // destroyed, and the reference turns empty. With no meteors there is nothing to wait for, and
    // three frames are enough.
    EXPECT_FALSE(kept);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

TEST_F(MeteorRainGamePlayEffectTest, DestroyingAMeteorStopsItsBurn) {
    engine::GameObject& rain = SpawnRain();
    Step();
    MeteorGamePlayEffect& meteor = *Meteors(rain).front();
    // Taken before the meteor goes, since the emitter can't be looked up through it afterwards.
    // Destroying the component leaves its child objects in place, so the burn must be stopped, and
    // the Step lets the destruction happen.
    engine::Ref<engine::ParticleEmitter> burn(Burn(meteor));
    meteor.BurnMeteor();
    ASSERT_TRUE(burn->IsEmitting());
    engine::Destroy(&meteor);
    Step();
    EXPECT_FALSE(burn->IsEmitting());
}

}  // namespace
}  // namespace tarnvale::test
