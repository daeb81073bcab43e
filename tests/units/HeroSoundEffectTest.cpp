/*
 * Raises the animation's sound moments by hand and checks which of the hero's sounds are left
 * playing. The choice depends on state set beforehand: the animation's state, the number of
 * finished idle loops and the speed reported by the steering unit, which reaches the sounds
 * through the movement agent. As the sounds loop, a name disappears from the playing list only
 * when something stops it, so the tests can compare complete lists after each event.
 */
#include "presentation/HeroSoundEffect.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/nav/SteerableUnit.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "tests/units/GamePersonTestSupport.h"
#include "tests/units/UnitSoundsSupport.h"
#include "units/movement/HeroMovementAgent.h"

namespace tarnvale::test {
namespace {

using Names = std::vector<std::string>;
using State = GamePersonAnimation::State;

// A hero in its container, the agent on the container reading the proxy's
// speed, a state-controlled animation beside the hero, and a library in
// which every sound of the hero loops until stopped.
class HeroSoundEffectTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        library_ =
            &MakeLoopingLibrary({"step", "swing", "idle1", "idle2", "death", "levelup", "first", "second", "third"});
        engine::GameObject& unit = engine::GameObject::Create("Unit");
        engine::GameObject& proxy = engine::GameObject::Create("Proxy", &unit.GetTransform());
        steering_ = &proxy.AddComponent<nav::SteerableUnit>();
        engine::GameObject& model = engine::GameObject::Create("Hero", &unit.GetTransform());
        HeroMovementAgent::Settings agent;
        agent.avatar = engine::Ref<engine::Transform>(&model.GetTransform());
        agent.proxy = engine::Ref<engine::Transform>(&proxy.GetTransform());
        unit.AddComponent<HeroMovementAgent>(agent);
        hero_ = &model.AddComponent<TestHero>();
        animation_ = &model.AddComponent<StateAnimation>();
        HeroSoundEffect::Settings settings = AbilitySoundNames();
        settings.secondAbilityName = "second";
        settings.thirdAbilityName = "third";
        sounds_ = &model.AddComponent<HeroSoundEffect>(settings);
        Step();
    }
    // The names come in alphabetical order and not in the order of starting: the death test starts
    // "step" first and expects it last.
    Names Playing() const { return PlayingNames(*library_); }

    sound::SoundLibrary* library_ = nullptr;
    nav::SteerableUnit* steering_ = nullptr;
    TestHero* hero_ = nullptr;
    StateAnimation* animation_ = nullptr;
    HeroSoundEffect* sounds_ = nullptr;
};

// The two idle names stand at the end of the list, after the sounds of the unit and the abilities.
TEST_F(HeroSoundEffectTest, ListsTwoIdleSoundsInPlaceOfTheUnitsOne) {
    EXPECT_EQ(sounds_->AllSounds(),
              (Names{"step", "swing", "death", "levelup", "first", "second", "third", "idle1", "idle2"}));
}

struct IdleCase {
    std::string name;
    State state;
    // The cases use 0 and 4: four finished loops are one past the turn, and the alternative idle
    // must still be the one being played.
    int idleEnds;  // ordinary loops finished before the event; the third turns to the alternative idle
    Names playing;
};

class HeroIdleSoundTest : public HeroSoundEffectTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(HeroIdleSoundTest, PlaysTheIdleSoundOfTheIdleBeingPlayed) {
    // The state is read when the sound event arrives. A walking hero stays silent even after four
    // loops have turned it to the alternative idle.
    animation_->state = GetParam().state;
    for (int i = 0; i < GetParam().idleEnds; ++i) animation_->IdleEnd();
    animation_->OnIdleSound.Raise();
    EXPECT_EQ(Playing(), GetParam().playing);
}

INSTANTIATE_TEST_SUITE_P(Idles, HeroIdleSoundTest,
                         ::testing::Values(IdleCase{"OrdinaryIdle", State::Idle, 0, {"idle1"}},
                                           IdleCase{"AlternativeIdle", State::Idle, 4, {"idle2"}},
                                           IdleCase{"WalkingPlaysNothing", State::Walk, 0, {}},
                                           IdleCase{"WalkingAfterTheTurnPlaysNothing", State::Walk, 4, {}}),
                         [](const auto& testCase) { return testCase.param.name; });

struct StepCase {
    std::string name;
    float speed;
    bool plays;
};

class HeroStepSoundTest : public HeroSoundEffectTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(HeroStepSoundTest, StepsOnlyWhileTheAgentMoves) {
    steering_->ReportSpeed(GetParam().speed);
    animation_->OnStepSound.Raise();
    EXPECT_EQ(Playing(), GetParam().plays ? Names{"step"} : Names{});
}

INSTANTIATE_TEST_SUITE_P(Speeds, HeroStepSoundTest,
                         ::testing::Values(StepCase{"Standing", 0, false}, StepCase{"AlmostStill", 0.005f, false},
                                           StepCase{"AtTheFilter", 0.01f, true}, StepCase{"Walking", 3, true}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(HeroSoundEffectTest, AnAttackDuringAnAbilityPlaysTheThirdAbilitysSoundAndStopsTheIdle) {
    animation_->OnIdleSound.Raise();
    ASSERT_EQ(Playing(), Names{"idle1"});
    // The same attack event gives a different sound by state: "third" during an ability, "swing"
    // during an attack. The later swing does not stop the ability's sound, so both are playing at
    // the end.
    animation_->state = State::Ability;
    animation_->OnAttackSound.Raise();
    EXPECT_EQ(Playing(), Names{"third"});
    animation_->state = State::Attack;
    animation_->OnAttackSound.Raise();
    EXPECT_EQ(Playing(), (Names{"swing", "third"}));
}

TEST_F(HeroSoundEffectTest, TheDeathSoundStopsEveryOtherSoundBothIdlesIncluded) {
    steering_->ReportSpeed(1);
    animation_->OnStepSound.Raise();
    // Comes before the idle sounds because an ability sound stops both idles; raised after them it
    // would leave fewer than the five sounds this test needs.
    animation_->OnCustomTwoCallSound.Raise();
    hero_->OnLevelChanged.Raise(*hero_, 2);
    animation_->OnIdleSound.Raise();
    // Four finished loops turn the hero to the alternative idle. The first idle sound goes on
    // looping, so the next idle event leaves both playing.
    for (int i = 0; i < 4; ++i) animation_->IdleEnd();
    animation_->OnIdleSound.Raise();
    ASSERT_EQ(Playing(), (Names{"idle1", "idle2", "levelup", "second", "step"}));
    animation_->OnDeadSound.Raise();
    EXPECT_EQ(Playing(), Names{"death"});
}

TEST_F(HeroSoundEffectTest, AnAbilitySoundStopsBothIdles) {
    animation_->OnIdleSound.Raise();
    for (int i = 0; i < 4; ++i) animation_->IdleEnd();
    animation_->OnIdleSound.Raise();
    ASSERT_EQ(Playing(), (Names{"idle1", "idle2"}));
    // Both idles have to stop, not just the one that belongs to the idle being played at the
    // moment.
    animation_->OnCustomOneCallSound.Raise();
    EXPECT_EQ(Playing(), Names{"first"});
}

struct BreakCase {
    std::string name;
    // A pointer to a member, so that one test body can raise either break event on the fixture's
    // animation.
    engine::Event<void()> GamePersonAnimation::*breakEvent;
    Names left;
};

class HeroBreakSoundTest : public HeroSoundEffectTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(HeroBreakSoundTest, ABreakStopsOnlyItsOwnSounds) {
    // The attack state makes the attack event play "swing". In the ability state it would play
    // "third", and the two groups could not be told apart.
    animation_->state = State::Attack;
    animation_->OnAttackSound.Raise();
    animation_->OnCustomOneCallSound.Raise();
    animation_->OnCustomThreeCallSound.Raise();
    ASSERT_EQ(Playing(), (Names{"first", "swing", "third"}));
    (animation_->*GetParam().breakEvent).Raise();
    // An attack break takes away "swing" and leaves both ability sounds; an ability break takes
    // away "first" and "third" together and leaves "swing".
    EXPECT_EQ(Playing(), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Breaks, HeroBreakSoundTest,
                         ::testing::Values(BreakCase{"Attack", &GamePersonAnimation::OnAttackBreak, {"first", "third"}},
                                           BreakCase{"Ability", &GamePersonAnimation::OnAbilityBreak, {"swing"}}),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tarnvale::test
