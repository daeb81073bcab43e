#pragma once

#include "units/HeroAnimation.h"

namespace tarnvale {

// The bear's animation bridge: its second ability keeps "abilityNumber" at
// 2 once the clip has begun, so the hero knows it may walk meanwhile.
class BearAnimation final : public HeroAnimation {
public:
    engine::Routine ActivateAbilityRoutine(int number) override;
};

}  // namespace tarnvale
