/*
 * Run hands the press to RunOnAnimationEvent and marks the ability as activating; TakeEffect later
 * starts the cooldown and strikes around wherever the salamander stands by then.
 */
#include "abilities/SalamanderExplosion.h"

#include "abilities/AreaStrike.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SalamanderExplosion);

bool SalamanderExplosion::Run() {
    if (!RunOnAnimationEvent()) return false;
    SetState(AbilityState::Activating);
    return true;
}

void SalamanderExplosion::TakeEffect() {
    GamePerson* salamander = Owner();
    if (salamander == nullptr) return;
    const tarnvale::Parameters& bag = Parameters();
    // The cooldown starts whether or not the burst finds an enemy.
    StartCooldown(bag.Cooldown());
    const float amount = salamander->Damage() * bag.DamageCoef();
    (void)AreaStrike::StrikeAround(*salamander, salamander->GetTransform().Position(), bag.Radius(), amount);
}

}  // namespace tarnvale
