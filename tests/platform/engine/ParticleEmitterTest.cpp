/*
 * Checks when a particle emitter emits, when its particles are still alive, and how play, stop and
 * pause change both. The fixture builds emitters that stay idle until told to play, and the tests
 * then advance game time frame by frame and look at the emitter's state just before and just after
 * each expected change. A last test builds emitters from scene data instead, to check the values
 * read, the default start on creation and the refusal of negative numbers.
 */
#include "platform/engine/ParticleEmitter.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;
using engine::ParticleEmitter;

class ParticleEmitterTest : public test::SceneFixture {
protected:
    ParticleEmitter& Make(const std::string& name, float duration, float lifetime, bool loop = false,
                          engine::Transform* parent = nullptr) {
        ParticleEmitter::Settings s;
        s.duration = duration;
        s.startLifetime = lifetime;
        s.loop = loop;
        // Kept idle so that a test picks the moment of Play and can measure time from it.
        s.playOnCreate = false;
        return GameObject::Create(name, parent).AddComponent<ParticleEmitter>(s);
    }
    // Frames until `seconds` of game time have passed since `from`.
    void PlayUntil(float from, float seconds) {
        // The small allowance keeps rounding in the summed frame times from costing an extra
        // frame, and the cap on passes ends the loop if game time stands still.
        for (int i = 0; i < 100000 && engine::Time::TimeSinceStart() - from < seconds - 1e-4f; ++i) Step();
    }
};

struct LifeCase {
    const char* name;
    float duration;
    float lifetime;
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const LifeCase& c, std::ostream* os) { *os << c.name; }

class ParticleLifeTest : public ParticleEmitterTest, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(ParticleLifeTest, EmitsForItsDurationAndItsParticlesLiveTheirLifetimeAfter) {
    const LifeCase& c = GetParam();
    ParticleEmitter& fx = Make("Fx", c.duration, c.lifetime);
    Step();
    fx.Play();
    const float start = engine::Time::TimeSinceStart();
    EXPECT_TRUE(fx.IsEmitting());
    // True before a frame has passed, so a caller that polls right after Play does not take the
    // effect for finished.
    EXPECT_TRUE(fx.HasLiveParticles());
    PlayUntil(start, c.duration - 0.05f);
    EXPECT_TRUE(fx.IsEmitting());
    EXPECT_NEAR(fx.PlaybackTime(), c.duration - 0.05f, 0.02f);
    PlayUntil(start, c.duration + 0.05f);
    EXPECT_FALSE(fx.IsEmitting());
    EXPECT_TRUE(fx.HasLiveParticles());
    EXPECT_TRUE(fx.IsPlaying()) << "playing while its particles live";
    PlayUntil(start, c.duration + c.lifetime - 0.05f);
    EXPECT_TRUE(fx.HasLiveParticles());
    PlayUntil(start, c.duration + c.lifetime + 0.05f);
    EXPECT_FALSE(fx.HasLiveParticles());
    EXPECT_TRUE(fx.IsStopped());
}

INSTANTIATE_TEST_SUITE_P(Timings, ParticleLifeTest,
                         ::testing::Values(LifeCase{"TwoSecondsOneLifetime", 2, 1},
                                           LifeCase{"ShortBurstLongLife", 0.5f, 3},
                                           LifeCase{"LongEmissionShortLife", 3, 0.25f}),
                         [](const ::testing::TestParamInfo<LifeCase>& p) { return std::string(p.param.name); });

TEST_F(ParticleEmitterTest, ALoopingEmitterRunsUntilStoppedThenItsParticlesFade) {
    ParticleEmitter& fx = Make("Fx", 1, 0.5f, true);
    Step();
    fx.Play();
    RunFor(3.3f);
    EXPECT_TRUE(fx.IsEmitting());
    // After 3.3 s with a duration of 1, three cycles are complete and the fourth stands at 0.3.
    EXPECT_NEAR(fx.PlaybackTime(), 0.3f, 0.02f) << "time runs within the cycle";
    fx.Stop();
    EXPECT_TRUE(fx.HasLiveParticles());
    // Longer than the 0.5 s lifetime, so even a particle born just before the stop is gone.
    RunFor(0.6f);
    EXPECT_FALSE(fx.HasLiveParticles());
    fx.Play();
    fx.Stop(true, true);
    EXPECT_FALSE(fx.HasLiveParticles()) << "a clearing stop leaves nothing alive";
}

TEST_F(ParticleEmitterTest, PlayStopAndPauseReachChildrenAndAPauseHoldsTime) {
    ParticleEmitter& root = Make("Root", 2, 1);
    ParticleEmitter& child = Make("Child", 2, 1, false, &root.GetTransform());
    Step();
    root.Play(false);
    EXPECT_FALSE(child.IsEmitting());
    // The root is already playing here, and the call must still reach the child.
    root.Play();
    EXPECT_TRUE(child.IsEmitting());
    RunFor(0.5f);
    root.Pause();
    const float held = child.PlaybackTime();
    RunFor(1.0f);
    EXPECT_TRUE(child.IsPaused());
    EXPECT_FALSE(child.IsPlaying());
    // Compared exactly, since a paused emitter must add nothing at all during the second that
    // passes.
    EXPECT_EQ(child.PlaybackTime(), held);
    root.Play();
    EXPECT_FALSE(child.IsPaused()) << "play goes on from a pause";
    RunFor(0.1f);
    EXPECT_GT(child.PlaybackTime(), held);
    root.Stop();
    EXPECT_FALSE(root.IsEmitting());
    EXPECT_FALSE(child.IsEmitting());
}

TEST_F(ParticleEmitterTest, PlaysOnCreationFromDataAndRefusesBadValues) {
    auto data = engine::SceneData::Parse(R"({"name": "Fire", "components": [
        {"type": "ParticleEmitter", "duration": 2, "startLifetime": 0.5, "startSize": 3, "startSpeed": 1.5},
        {"type": "ParticleEmitter", "duration": -1}]})",
                                         "Fire.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    GameObject& fire = engine::Instantiate(engine::SceneData::MakeTemplate(data, "Fire"));
    const auto emitters = fire.GetComponents<ParticleEmitter>();
    ASSERT_EQ(emitters.size(), 2u);
    EXPECT_TRUE(emitters[0]->IsEmitting()) << "plays on creation by default";
    EXPECT_FLOAT_EQ(emitters[0]->Duration(), 2.0f);
    EXPECT_FLOAT_EQ(emitters[0]->StartLifetime(), 0.5f);
    EXPECT_FLOAT_EQ(emitters[0]->StartSize(), 3.0f);
    EXPECT_FLOAT_EQ(emitters[0]->StartSpeed(), 1.5f);
    // The refused -1 leaves the default of 5, and the emitter itself is still created.
    EXPECT_FLOAT_EQ(emitters[1]->Duration(), 5.0f);
    EXPECT_TRUE(LogCapture().Contains("durations and lifetimes must be positive"));
    emitters[0]->SetStartSize(-1);
    EXPECT_FLOAT_EQ(emitters[0]->StartSize(), 3.0f);
}

}  // namespace
}  // namespace tarnvale
