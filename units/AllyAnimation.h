#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "units/GamePersonAnimation.h"

namespace tarnvale {

class Ally;

// The animation bridge of the partner's model. Its controller is driven by
// triggers where the unit base holds booleans, and walking is told from
// standing by the ally agent's speed, which the server's updates set.
class AllyAnimation : public GamePersonAnimation {
public:
    struct Settings : GamePersonAnimation::Settings {};
    void Configure(const Settings& settings) { GamePersonAnimation::Configure(settings); }

    // Above this agent speed the clips follow the move speed and the idle count pauses.
    static constexpr float kMovingSpeed = 0.1f;

    // The ally on the same object, found once.
    Ally* Owner();
    State CurrentState() override;
    void IdleEnd() override;
    void TurnOnStun() override;
    void TurnOffStun() override;
    void ResetParameters() override;
    engine::Routine ResetToDefaultStateRoutine() override;
    engine::Routine ActivateAttackRoutine() override;
    void ActivateAbility(int number) override;
    engine::Routine ActivateAbilityRoutine(int number) override;
    engine::Routine ActivateDeathRoutine() override;

protected:
    void OnUpdate() override;

private:
    float AgentSpeed();
    float AgentMaxSpeed();
    void Trigger(std::string_view name);

    engine::Ref<Ally> owner_;
};

}  // namespace tarnvale
