/*
 * Raises the animation's effect moments by hand and checks which particle system of the hero
 * starts, then learns a passive ability and checks that its display object comes on. The effect
 * component is given its emitters and the passive object through settings, and sits on the same
 * object as the hero and the animation. Abilities come from a kit template, so the kit must be
 * registered and the abilities manager created before the hero's abilities are initialised.
 */
#include "units/HeroParticalEffect.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Resources.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "units/HeroAnimation.h"

namespace tarnvale::test {
namespace {

// An ability of a given kind that only holds its open flag.
class KindAbility : public AbilityBase {
public:
    // Set on the component after it has been added, because the settings hold no kind. An ability
    // left at Default is the one these tests treat as passive.
    AttackTypeEnum kind = AttackTypeEnum::Default;
    AttackTypeEnum Type() const override { return kind; }
};

// A kit of a passive ability, not learned yet, and a learned active one.
void RegisterKit() {
    engine::Template kit;
    kit.name = "EffectKit";
    // The passive ability starts closed and keeps the default kind; the active one starts open.
    // Only the first should ever switch the passive object on, and not before it is learned.
    kit.build = [](engine::GameObject& root) {
        AbilityBase::Settings passive;
        passive.id = "passive";
        engine::GameObject::Create("Passive", &root.GetTransform()).AddComponent<KindAbility>(passive);
        AbilityBase::Settings active;
        active.id = "active";
        active.isOpen = true;
        engine::GameObject::Create("Active", &root.GetTransform()).AddComponent<KindAbility>(active).kind =
            AttackTypeEnum::First;
    };
    engine::Resources::RegisterTemplate(std::string(AbilitiesManager::kAbilitiesPath) + "EffectKit", kit);
}

// A hero with its animation and an effect component whose second system is absent.
class HeroParticalEffectTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& model = engine::GameObject::Create("Hero");
        hero_ = &model.AddComponent<TestHero>();
        animation_ = &model.AddComponent<HeroAnimation>();
        first_ = &MakeEmitter("First", model);
        third_ = &MakeEmitter("Third", model);
        passive_ = &engine::GameObject::Create("PassiveShow", &model.GetTransform());
        // Starts inactive, so that finding it active later can be put down to the effect
        // component.
        passive_->SetActive(false);
        HeroParticalEffect::Settings settings;
        settings.passibeAbility = engine::Ref<engine::GameObject>(passive_);
        settings.firstAbility = engine::Ref<engine::ParticleEmitter>(first_);
        settings.thirdAbility = engine::Ref<engine::ParticleEmitter>(third_);
        model.AddComponent<HeroParticalEffect>(settings);
        Step();
    }
    static engine::ParticleEmitter& MakeEmitter(const std::string& name, engine::GameObject& parent) {
        engine::ParticleEmitter::Settings settings;
        // Without this an emitter could run from its creation and the tests could not tell who
        // started it. Looping keeps a started one emitting, so the checks do not depend on how
        // much time has passed.
        settings.playOnCreate = false;
        settings.loop = true;
        return engine::GameObject::Create(name, &parent.GetTransform()).AddComponent<engine::ParticleEmitter>(settings);
    }

    AbilityBase* HeldAbility(const std::string& id) { return dynamic_cast<AbilityBase*>(hero_->GetAbility(id)); }

    TestHero* hero_ = nullptr;
    engine::GameObject* passive_ = nullptr;
    HeroAnimation* animation_ = nullptr;
    engine::ParticleEmitter* first_ = nullptr;
    engine::ParticleEmitter* third_ = nullptr;
};

TEST_F(HeroParticalEffectTest, EachEffectMomentPlaysItsOwnSystemOnly) {
    ASSERT_FALSE(first_->IsEmitting());
    // The third is raised first, while the first emitter is still silent, so a mix-up between the
    // two would be seen at once.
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
    // The missing emitter must be passed over quietly: no other system starts in its place and no
    // error is logged.
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

TEST_F(HeroParticalEffectTest, ThePassiveObjectComesOnOnceThePassiveAbilityIsLearnedAndStaysOn) {
    RegisterKit();
    engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
    hero_->InitAbilities("EffectKit");
    ASSERT_NE(HeldAbility("passive"), nullptr);
    ASSERT_NE(HeldAbility("active"), nullptr);
    // The open active ability is already held here, so the kind has to be looked at as well as the
    // open flag.
    EXPECT_FALSE(passive_->ActiveSelf()) << "a learned active ability is no passive one";

    HeldAbility("passive")->LevelUp();
    ASSERT_EQ(HeldAbility("passive")->Level(), 1);
    EXPECT_TRUE(passive_->ActiveSelf());

    // Takes the level from 1 back to 0. The object stays on, so it is switched on when the ability
    // is learned and does not follow the level afterwards.
    HeldAbility("passive")->LevelDowngrade();
    ASSERT_EQ(HeldAbility("passive")->Level(), 0);
    EXPECT_TRUE(passive_->ActiveSelf());
}

}  // namespace
}  // namespace tarnvale::test
