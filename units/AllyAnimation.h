#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "units/WalkingPersonAnimation.h"

namespace tarnvale {

class Ally;

// The animation bridge of the partner's model, walking on the ally agent,
// whose speed the server's updates set. Its controller is driven by
// triggers where the unit base holds booleans.
class AllyAnimation : public WalkingPersonAnimation {
public:
    struct Settings : GamePersonAnimation::Settings {};
    void Configure(const Settings& settings) { GamePersonAnimation::Configure(settings); }

    // The ally on the same object, found once.
    Ally* Owner();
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
    GamePerson* AnimatedPerson() override;
    BaseMovementAgent* AnimatedAgent() override;

private:
    void Trigger(std::string_view name);

    engine::Ref<Ally> owner_;
};

}  // namespace tarnvale
