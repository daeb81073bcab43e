/*
 * Raises animation events by hand and checks which sounds a unit's sound component then has
 * playing in the library. The fixture puts a stand-alone animation and the sound component on one
 * model and steps once before a test raises anything. The animation's state is a plain field here,
 * so the idle rule can be tried without a controller.
 */
#include "presentation/GamePersonSoundEffect.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"
#include "tests/units/UnitSoundsSupport.h"

namespace tarnvale::test {
namespace {

using Names = std::vector<std::string>;

class GamePersonSoundEffectTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        library_ = &MakeLoopingLibrary({"step", "swing", "idle", "death"});
        engine::GameObject& model = engine::GameObject::Create("Model");
        // Away from the origin, so a voice left at the default position would fail the position
        // check.
        model.GetTransform().SetPosition({3, 0, 4});
        // The sound component listens to this animation, so both must sit on the same model, and
        // the step below lets them start.
        animation_ = &model.AddComponent<StateAnimation>();
        GamePersonSoundEffect::Settings settings;
        NameUnitSounds(settings);
        sounds_ = &model.AddComponent<GamePersonSoundEffect>(settings);
        Step();
    }

    sound::SoundLibrary* library_ = nullptr;
    StateAnimation* animation_ = nullptr;
    GamePersonSoundEffect* sounds_ = nullptr;
};

TEST_F(GamePersonSoundEffectTest, ListsItsFourSoundsInOrder) {
    EXPECT_EQ(sounds_->AllSounds(), (Names{"step", "swing", "idle", "death"}));
}

TEST_F(GamePersonSoundEffectTest, ClipEventsPlayTheirSoundsAtTheModel) {
    animation_->OnStepSound.Raise();
    animation_->OnAttackSound.Raise();
    EXPECT_EQ(PlayingNames(*library_), (Names{"step", "swing"}));
    for (const sound::AudioObject* voice : library_->Playing()) {
        EXPECT_EQ(voice->GetGameObject().GetTransform().Position(), engine::Vector3(3, 0, 4)) << voice->SoundName();
    }
}

struct IdleCase {
    std::string name;
    GamePersonAnimation::State state;
    // Whether raising the idle event in this state should be heard.
    bool plays;
};

class GamePersonIdleSoundTest : public GamePersonSoundEffectTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(GamePersonIdleSoundTest, PlaysOnlyInTheIdleState) {
    // The same event is raised in each case; the state at that moment alone decides between
    // {"idle"} and nothing.
    animation_->state = GetParam().state;
    animation_->OnIdleSound.Raise();
    EXPECT_EQ(PlayingNames(*library_), GetParam().plays ? Names{"idle"} : Names{});
}

INSTANTIATE_TEST_SUITE_P(States, GamePersonIdleSoundTest,
                         ::testing::Values(IdleCase{"Idle", GamePersonAnimation::State::Idle, true},
                                           IdleCase{"Walk", GamePersonAnimation::State::Walk, false},
                                           IdleCase{"Attack", GamePersonAnimation::State::Attack, false}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(GamePersonSoundEffectTest, ADeathSoundStopsTheOthersAndKeepsPlaying) {
    animation_->OnStepSound.Raise();
    animation_->OnAttackSound.Raise();
    // No state is set in this test, so it relies on the animation starting in Idle.
    animation_->OnIdleSound.Raise();
    // Raised as step, swing, idle but read back as idle, step, swing: the list does not follow the
    // order of raising.
    ASSERT_EQ(PlayingNames(*library_), (Names{"idle", "step", "swing"}));
    animation_->OnDeadSound.Raise();
    EXPECT_EQ(PlayingNames(*library_), Names{"death"});
}

TEST_F(GamePersonSoundEffectTest, EmptyNamesAreNotListedAndRemovingTellsWhetherItWasThere) {
    sounds_->AddSound("");
    EXPECT_EQ(sounds_->AllSounds().size(), 4u);
    // The first removal finds the name and the second does not. The other three keep their order.
    EXPECT_TRUE(sounds_->RemoveSound("idle"));
    EXPECT_FALSE(sounds_->RemoveSound("idle"));
    EXPECT_EQ(sounds_->AllSounds(), (Names{"step", "swing", "death"}));
}

TEST_F(GamePersonSoundEffectTest, EmptyStepAndIdleNamesPlayNothing) {
    engine::GameObject& quiet = engine::GameObject::Create("Quiet");
    auto& animation = quiet.AddComponent<StateAnimation>();
    GamePersonSoundEffect::Settings settings;
    // Only the attack has a name here. The model is a second one because the fixture's already has
    // all four, and the library is shared, so an empty list means that neither model played.
    settings.attackName = "swing";
    quiet.AddComponent<GamePersonSoundEffect>(settings);
    Step();
    animation.OnStepSound.Raise();
    animation.OnIdleSound.Raise();
    EXPECT_TRUE(library_->Playing().empty());
}

}  // namespace
}  // namespace tarnvale::test
