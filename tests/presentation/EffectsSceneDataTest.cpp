#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/SceneData.h"
#include "presentation/ApplyTextEffect.h"
#include "presentation/EnvironmentAnimation.h"
#include "presentation/GameChestControl.h"
#include "presentation/LightingPath.h"
#include "presentation/PercentLimitsParticleSystemControl.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// The effects are placed as scene data: their authored fields arrive from the
// file, and a bad field is logged and left at its default without losing the rest.
class EffectsSceneDataTest : public SceneFixture {
protected:
    engine::GameObject& Build(const char* text) {
        auto parsed = engine::SceneData::Parse(text, "effects-template.json", engine::SceneData::Kind::Template);
        EXPECT_NE(parsed, nullptr);
        return engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Test/Effects"));
    }
};

TEST_F(EffectsSceneDataTest, AuthoredFieldsArrive) {
    engine::GameObject& root = Build(R"({"name": "Root", "components": [
        {"type": "EnvironmentAnimation", "playMode": "Always", "parameters": [
          {"parameter": "DeltaRotation", "from": [0, 0, 0], "to": [0, 90, 0], "duration": 4,
           "animateStyle": "PingPong", "spreadOfTime": [0, 0],
           "changeCurve": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                           {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}]},
        {"type": "LightingPath", "blinkingSpeed": 2, "blinkingDownLimit": 0.5},
        {"type": "ApplyTextEffect", "charsPerSecond": 12, "prefix": "[]"},
        {"type": "PercentLimitsParticleSystemControl", "conditions": [
          {"percentValue": 0.3, "playIf": "LessOrEqual", "targets": ["Fire"]}]}],
      "children": [{"name": "Fire", "components": [{"type": "ParticleEmitter", "playOnCreate": false}]}]})");
    Step();

    const auto* scenery = root.GetComponent<EnvironmentAnimation>();
    ASSERT_NE(scenery, nullptr);
    ASSERT_EQ(scenery->Parameters().size(), 1u);
    const AnimateParameters& turn = scenery->Parameters().front();
    EXPECT_EQ(turn.parameter, AnimateParameters::Parameter::DeltaRotation);
    EXPECT_EQ(turn.to, engine::Vector3(0, 90, 0));
    EXPECT_EQ(turn.animateStyle, AnimateParameters::AnimateStyle::PingPong);
    EXPECT_NEAR(turn.changeCurve.Evaluate(0.5f), 0.5f, 1e-4f);
    EXPECT_GT(turn.factor, 0.0f) << "Always mode runs from the first frame";

    EXPECT_NE(root.GetComponent<LightingPath>(), nullptr);
    const auto* typing = root.GetComponent<ApplyTextEffect>();
    ASSERT_NE(typing, nullptr);
    EXPECT_EQ(typing->CharsPerSecond(), 12);

    auto* fires = root.GetComponent<PercentLimitsParticleSystemControl>();
    ASSERT_NE(fires, nullptr);
    const auto* fire = root.GetTransform().Find("Fire")->GetGameObject().GetComponent<engine::ParticleEmitter>();
    fires->SetPercentValue(0.3f);
    EXPECT_TRUE(fire->IsEmitting());
    fires->SetPercentValue(0.31f);
    EXPECT_FALSE(fire->IsEmitting());
}

TEST_F(EffectsSceneDataTest, ABadFieldIsLoggedAndTheRestIsRead) {
    engine::GameObject& root = Build(R"({"name": "Root", "components": [
        {"type": "ApplyTextEffect", "charsPerSecond": "fast", "postfix": "[-]"},
        {"type": "GameChestControl", "flyEffectId": "chest", "delayBeforRunFlyEffect": [1]}]})");
    EXPECT_TRUE(LogCapture().Contains("effects-template.json"));
    const auto* typing = root.GetComponent<ApplyTextEffect>();
    ASSERT_NE(typing, nullptr);
    EXPECT_EQ(typing->CharsPerSecond(), 20);
    EXPECT_NE(root.GetComponent<GameChestControl>(), nullptr);
}

}  // namespace
}  // namespace tarnvale::test
