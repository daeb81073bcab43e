#pragma once

#include "platform/engine/Event.h"

namespace tarnvale {

class GamePerson;
class IAbility;

// A hero ability going off, with the hero that owns it. Raised by the
// abilities manager when it activates one.
struct AbilityEvents {
    static inline engine::StaticEvent<void(IAbility&, GamePerson&)> OnAbilityActivated;
};

}  // namespace tarnvale
