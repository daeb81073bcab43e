#pragma once

#include "abilities/AllyAbilityBase.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class GamePerson;

// An ally ability aimed at the ally's last target: it starts only while that
// target is valid and keeps it for the animation's moment.
class AllyLastTargetAbility : public AllyAbilityBase {
public:
    [[nodiscard]] bool IsActive() override { return false; }
    // Refused without a live last target.
    [[nodiscard]] bool Run() override;
    void Stop() override {}

    GamePerson* CurrentTarget() const { return currentTarget_.Get(); }

protected:
    void SetCurrentTarget(GamePerson* target) { currentTarget_ = target; }

private:
    engine::Ref<GamePerson> currentTarget_;
};

}  // namespace tarnvale
