/*
 * Starts the cooldown and strikes around the lion's position with its scaled damage; without an
 * owner it does neither.
 */
#include "abilities/LionRoundKick.h"

#include "abilities/AreaStrike.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(LionRoundKick);

void LionRoundKick::TakeEffect() {
    GamePerson* lion = Owner();
    if (lion == nullptr) return;
    const tarnvale::Parameters& bag = Parameters();
    // The cooldown does not depend on the strike's result, so a kick that meets nobody still
    // spends it.
    StartCooldown(bag.Cooldown());
    (void)AreaStrike::StrikeAround(*lion, lion->GetTransform().Position(), bag.Radius(),
                                   lion->Damage() * bag.DamageCoef());
}

}  // namespace tarnvale
