#pragma once

#include "units/GamePersonAnimation.h"

namespace tarnvale {

class BaseMovementAgent;
class GamePerson;

// The animation bridge of a unit that walks on its own agent: walking and
// standing told apart by the agent's speed, the walk blend and playback speed
// following the movement, and "isAttack" held until the attack clip has begun.
class WalkingPersonAnimation : public GamePersonAnimation {
public:
    // Above this agent speed the clips follow the move speed and the idle count pauses.
    static constexpr float kMovingSpeed = 0.1f;

    State CurrentState() override;
    void IdleEnd() override;
    engine::Routine ActivateAttackRoutine() override;

protected:
    void OnUpdate() override;

    // The unit the clips belong to, and the agent that moves it; nullptr without.
    virtual GamePerson* AnimatedPerson() = 0;
    virtual BaseMovementAgent* AnimatedAgent() = 0;

    // The agent's speeds; 0 without a unit or agent.
    float AgentSpeed();
    float AgentMaxSpeed();
};

}  // namespace tarnvale
