#include "units/HeroParticalEffect.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "units/HeroAnimation.h"

namespace tarnvale::test {
namespace {

// A hero with its animation and an effect component whose second system is absent.
class HeroParticalEffectTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& model = engine::GameObject::Create("Hero");
        model.AddComponent<TestHero>();
        animation_ = &model.AddComponent<HeroAnimation>();
        first_ = &MakeEmitter("First", model);
        third_ = &MakeEmitter("Third", model);
        HeroParticalEffect::Settings settings;
        settings.firstAbility = engine::Ref<engine::ParticleEmitter>(first_);
        settings.thirdAbility = engine::Ref<engine::ParticleEmitter>(third_);
        model.AddComponent<HeroParticalEffect>(settings);
        Step();
    }
    static engine::ParticleEmitter& MakeEmitter(const std::string& name, engine::GameObject& parent) {
        engine::ParticleEmitter::Settings settings;
        settings.playOnCreate = false;
        settings.loop = true;
        return engine::GameObject::Create(name, &parent.GetTransform()).AddComponent<engine::ParticleEmitter>(settings);
    }

    HeroAnimation* animation_ = nullptr;
    engine::ParticleEmitter* first_ = nullptr;
    engine::ParticleEmitter* third_ = nullptr;
};

TEST_F(HeroParticalEffectTest, EachEffectMomentPlaysItsOwnSystemOnly) {
    ASSERT_FALSE(first_->IsEmitting());
    animation_->OnCustomThreeCallEffect.Raise();
    EXPECT_TRUE(third_->IsEmitting());
    EXPECT_FALSE(first_->IsEmitting());
    animation_->OnCustomOneCallEffect.Raise();
    EXPECT_TRUE(first_->IsEmitting());
}

TEST_F(HeroParticalEffectTest, AnAbsentSystemIsSkipped) {
    animation_->OnCustomTwoCallEffect.Raise();
    EXPECT_FALSE(first_->IsEmitting());
    EXPECT_FALSE(third_->IsEmitting());
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace tarnvale::test
