/*
 * Turns a shot's hit into area damage centred on where the struck unit stands now.
 */
#include "abilities/TappedBurstShot.h"

#include "abilities/AreaStrike.h"
#include "combat/DamageInfo.h"
#include "platform/engine/Transform.h"
#include "units/GamePerson.h"

namespace tarnvale {

void TappedBurstShot::Explosion(const DamageInfo& damageInfo, float /*actualDamageAmount*/) {
    GamePerson* owner = Owner();
    GamePerson* struck = damageInfo.Target();
    // Without an owner there is no damage to scale, and without a struck unit no centre.
    if (owner == nullptr || struck == nullptr) return;
    (void)AreaStrike::StrikeAround(*owner, struck->GetTransform().Position(), Parameters().Radius(),
                                   owner->Damage() * BurstDamageCoef(), struck);
}

}  // namespace tarnvale
