#pragma once

#include "platform/engine/Ref.h"
#include "units/GamePersonAnimation.h"

namespace tarnvale {

class Enemy;

// The animation bridge of an enemy model: walking and standing told apart
// by the enemy's agent speed, the walk blend and playback speed following
// the movement, and "isAttack" held until the attack clip has begun.
class EnemyAnimation : public GamePersonAnimation {
public:
    struct Settings : GamePersonAnimation::Settings {};
    void Configure(const Settings& settings) { GamePersonAnimation::Configure(settings); }

    // Above this agent speed the clips follow the move speed and the idle count pauses.
    static constexpr float kMovingSpeed = 0.1f;

    // The enemy on the same object, found once.
    Enemy* Owner();
    State CurrentState() override;
    void IdleEnd() override;
    void ResetParameters() override;
    engine::Routine ActivateAttackRoutine() override;

protected:
    void OnUpdate() override;

private:
    float AgentSpeed();
    float AgentMaxSpeed();

    engine::Ref<Enemy> owner_;
};

}  // namespace tarnvale
