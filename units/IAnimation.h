#pragma once

#include "combat/AttackTypeEnum.h"

namespace tarnvale {

// What the units' logic asks of a unit's animation bridge.
class IAnimation {
public:
    virtual ~IAnimation() = default;
    // False when the attack cannot start (a plain attack never cuts an ability).
    [[nodiscard]] virtual bool Attack(AttackTypeEnum type) = 0;
    virtual void Death() = 0;
    virtual void Reset() = 0;
    virtual void TurnOnStun() = 0;
    virtual void TurnOffStun() = 0;
};

}  // namespace tarnvale
