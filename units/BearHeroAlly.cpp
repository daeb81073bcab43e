#include "units/BearHeroAlly.h"

#include "units/AllyAnimation.h"
#include "units/GamePersonSettingsJson.h"

namespace tarnvale {

// Extends the ally's usual movement rule: when that refuses, movement is still allowed while the
// animator plays ability number 2.
TARNVALE_REGISTER_COMPONENT(BearHeroAlly);

bool BearHeroAlly::CanMove() {
    if (Ally::CanMove()) return true;
    AllyAnimation* animator = Animator();
    return animator != nullptr && animator->CurrentState() == GamePersonAnimation::State::Ability &&
           animator->AbilityNumber() == 2;
}

}  // namespace tarnvale
