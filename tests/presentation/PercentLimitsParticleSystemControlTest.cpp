/*
 * Checks how a percent value switches particle emitters on and off through threshold conditions.
 * Each test makes silent looping emitters, lists them as targets in the settings, adds the control
 * to an "Altar" object and pushes values in with SetPercentValue. Results are read back from the
 * emitters' IsEmitting, not from the control. A parameterised suite covers the comparisons around
 * one threshold; two scene tests cover several conditions together, StopAll and a destroyed
 * target.
 */
#include "presentation/PercentLimitsParticleSystemControl.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using If = PercentLimitsParticleSystemControl::PlayConditionEnum;

// With playOnCreate off, an emitter that runs must have been started by the test or the control.
// Looping keeps it from ending by itself, so a false IsEmitting means it was stopped or not
// started.
engine::ParticleEmitter& MakeFire(const char* name) {
    engine::ParticleEmitter::Settings settings;
    settings.loop = true;
    settings.playOnCreate = false;
    return engine::GameObject::Create(name).AddComponent<engine::ParticleEmitter>(settings);
}

struct ConditionCase {
    // Becomes part of the generated test name, so it must be unique in the suite and hold no
    // spaces or punctuation.
    std::string name;
    If playIf;
    float threshold;
    float value;
    bool plays;
};

class PlayConditionTest : public SceneFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(PlayConditionTest, PlaysExactlyWhenTheValueMeetsTheThreshold) {
    engine::ParticleEmitter& fire = MakeFire("Fire");
    PercentLimitsParticleSystemControl::Settings settings;
    settings.conditions.push_back({GetParam().threshold, GetParam().playIf, {&fire}});
    auto& control = engine::GameObject::Create("Altar").AddComponent<PercentLimitsParticleSystemControl>(settings);
    // From the opposite state, so a missing play or stop shows.
    if (GetParam().plays) {
        fire.Stop();
    } else {
        fire.Play();
    }
    control.SetPercentValue(GetParam().value);
    EXPECT_EQ(fire.IsEmitting(), GetParam().plays);
}

// The threshold is 0.5 throughout, a value a float holds exactly. 0.5000001f still rounds to a
// different float, so EqualJustAbove fails as soon as Equal gains a tolerance.
INSTANTIATE_TEST_SUITE_P(Conditions, PlayConditionTest,
                         ::testing::Values(ConditionCase{"LessOrEqualAtThreshold", If::LessOrEqual, 0.5f, 0.5f, true},
                                           ConditionCase{"LessOrEqualBelow", If::LessOrEqual, 0.5f, 0.49f, true},
                                           ConditionCase{"LessOrEqualAbove", If::LessOrEqual, 0.5f, 0.51f, false},
                                           ConditionCase{"EqualExactly", If::Equal, 0.5f, 0.5f, true},
                                           ConditionCase{"EqualJustAbove", If::Equal, 0.5f, 0.5000001f, false},
                                           ConditionCase{"LessAtThreshold", If::Less, 0.5f, 0.5f, false},
                                           ConditionCase{"LessBelow", If::Less, 0.5f, 0.2f, true},
                                           ConditionCase{"MoreAtThreshold", If::More, 0.5f, 0.5f, false},
                                           ConditionCase{"MoreAbove", If::More, 0.5f, 0.8f, true},
                                           ConditionCase{"MoreBelow", If::More, 0.5f, 0.1f, false},
                                           ConditionCase{"MoreOrEqualAtThreshold", If::MoreOrEqual, 0.5f, 0.5f, true},
                                           ConditionCase{"MoreOrEqualBelow", If::MoreOrEqual, 0.5f, 0.4f, false}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

class PercentLimitsParticleSystemControlTest : public SceneFixture {};

TEST_F(PercentLimitsParticleSystemControlTest, FiresLightUpAsTheAltarsHealthFallsAndStopAllPutsThemOut) {
    engine::ParticleEmitter& smoke = MakeFire("Smoke");
    engine::ParticleEmitter& flames = MakeFire("Flames");
    PercentLimitsParticleSystemControl::Settings settings;
    // Conditions are judged separately, not as exclusive bands. At 0.5 the first holds (0.5 <=
    // 0.75) and the second does not (0.5 > 0.25); at 0.1 both hold, so smoke must keep running
    // when the flames join it.
    settings.conditions.push_back({0.75f, If::LessOrEqual, {&smoke}});
    settings.conditions.push_back({0.25f, If::LessOrEqual, {&flames}});
    auto& control = engine::GameObject::Create("Altar").AddComponent<PercentLimitsParticleSystemControl>(settings);

    control.SetPercentValue(1.0f);
    EXPECT_FALSE(smoke.IsEmitting());
    EXPECT_FALSE(flames.IsEmitting());
    control.SetPercentValue(0.5f);
    EXPECT_TRUE(smoke.IsEmitting());
    EXPECT_FALSE(flames.IsEmitting());
    control.SetPercentValue(0.1f);
    EXPECT_TRUE(smoke.IsEmitting());
    EXPECT_TRUE(flames.IsEmitting());
    control.StopAll();
    EXPECT_FALSE(smoke.IsEmitting());
    EXPECT_FALSE(flames.IsEmitting());
}

TEST_F(PercentLimitsParticleSystemControlTest, ADestroyedTargetIsSkipped) {
    engine::ParticleEmitter& gone = MakeFire("Gone");
    engine::ParticleEmitter& kept = MakeFire("Kept");
    PercentLimitsParticleSystemControl::Settings settings;
    // The emitter to be destroyed stands first in the list, so the control has to pass over it and
    // go on to reach the second.
    settings.conditions.push_back({0.5f, If::Less, {&gone, &kept}});
    auto& control = engine::GameObject::Create("Altar").AddComponent<PercentLimitsParticleSystemControl>(settings);
    engine::Destroy(&gone.GetGameObject());
    // The frame lets the destruction take effect before the value arrives. From here on the
    // reference to the first emitter must not be used.
    Step();
    control.SetPercentValue(0.1f);
    EXPECT_TRUE(kept.IsEmitting());
}

}  // namespace
}  // namespace tarnvale::test
