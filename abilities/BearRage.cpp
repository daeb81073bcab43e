#include "abilities/BearRage.h"

#include "abilities/HeroAbilitySteps.h"
#include "foundation/flow/Timer.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(BearRage);

bool BearRage::Run() {
    if (!CanActive() || !OwnerAlive()) return false;
    Owner()->StopMovement();
    if (Timer* cooldown = CooldownTimer()) cooldown->ResetTimer();
    StartCooldown(Parameters().Cooldown());
    StartAnimation(Type());
    return ListenActivation();
}

void BearRage::TakeEffect() {
    StartActivePeriod(Parameters().Time(), false);
    if (GamePerson* bear = Owner()) HeroAbilitySteps::RefreshCollider(*bear);
}

float BearRage::GetDamage(float value) { return IsActive() ? Parameters().DamageCoef() * value : 0.0f; }

float BearRage::GetAttackSpeed(float value) { return IsActive() ? Parameters().AttackSpeedCoef() * value : 0.0f; }

}  // namespace tarnvale
