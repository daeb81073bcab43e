#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "units/GamePersonAnimation.h"

namespace tarnvale {

class Hero;

// The animation bridge of a hero model: adds the win, tells walking from
// standing by the hero's agent speed, drives the walk blend and the playback
// speed from the movement, and holds "isAttack" until the attack has begun.
class HeroAnimation : public GamePersonAnimation {
public:
    // The same authored fields as the base's.
    struct Settings : GamePersonAnimation::Settings {};
    void Configure(const Settings& settings) { GamePersonAnimation::Configure(settings); }

    engine::Event<void()> OnWinStarted;
    engine::Event<void()> OnWinSound;
    engine::Event<void()> OnWinEnded;

    // Seconds the win animation is given before the game-over popup.
    static constexpr float kWinDuration = 5.0f;
    // Above this agent speed the clips follow the move speed, and the idle count pauses.
    static constexpr float kMovingSpeed = 0.1f;

    HeroAnimation();

    // The hero on the same object, found once.
    Hero* Owner();
    float AnimationDuration(State animationState) override;
    State CurrentState() override;
    void IdleEnd() override;
    void ResetParameters() override;
    engine::Routine ActivateAttackRoutine() override;
    virtual void Win();

protected:
    void OnCreate() override;
    void OnUpdate() override;

    const int winState;

private:
    // The hero's agent speed; 0 without an owner or agent.
    float AgentSpeed();
    float AgentMaxSpeed();

    engine::Ref<Hero> owner_;
};

}  // namespace tarnvale
