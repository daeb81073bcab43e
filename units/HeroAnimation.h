#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "units/WalkingPersonAnimation.h"

namespace tarnvale {

class Hero;

// The animation bridge of a hero model, walking on the hero's agent, with
// the win added.
class HeroAnimation : public WalkingPersonAnimation {
public:
    // The same authored fields as the base's.
    struct Settings : GamePersonAnimation::Settings {};
    void Configure(const Settings& settings) { GamePersonAnimation::Configure(settings); }

    engine::Event<void()> OnWinStarted;
    engine::Event<void()> OnWinSound;
    engine::Event<void()> OnWinEnded;

    // Seconds the win animation is given before the game-over popup.
    static constexpr float kWinDuration = 5.0f;

    HeroAnimation();

    // The hero on the same object, found once.
    Hero* Owner();
    float AnimationDuration(State animationState) override;
    State CurrentState() override;
    void ResetParameters() override;
    virtual void Win();

protected:
    void OnCreate() override;
    GamePerson* AnimatedPerson() override;
    BaseMovementAgent* AnimatedAgent() override;

    const int winState;

private:
    engine::Ref<Hero> owner_;
};

}  // namespace tarnvale
