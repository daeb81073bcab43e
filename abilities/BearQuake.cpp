/*
 * When the effect lands, the cooldown starts, whether or not anyone is hit, and the enemies around
 * a point ahead of the bear are struck.
 */
#include "abilities/BearQuake.h"

#include "abilities/AreaStrike.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(BearQuake);

void BearQuake::TakeEffect() {
    GamePerson* bear = Owner();
    if (bear == nullptr) return;
    const tarnvale::Parameters& bag = Parameters();
    StartCooldown(bag.Cooldown());
    const engine::Transform& body = bear->GetTransform();
    // For a bear at the origin facing +z the centre is (0, 0, 6); with radius 4 an enemy at z = 1
    // is 5 away and escapes.
    const engine::Vector3 centre = body.Position() + kCentreDistance * body.Forward();
    (void)AreaStrike::StrikeAround(*bear, centre, bag.Radius(), bear->Damage() * bag.DamageCoef());
}

}  // namespace tarnvale
