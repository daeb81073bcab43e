#include "abilities/LionShieldImmortality.h"

#include "abilities/HeroAbilitySteps.h"
#include "foundation/flow/Timer.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(LionShieldImmortality);

bool LionShieldImmortality::Run() {
    if (!CanActive() || !OwnerAlive()) return false;
    Owner()->StopMovement();
    if (Timer* cooldown = CooldownTimer()) cooldown->ResetTimer();
    StartCooldown(Parameters().Cooldown());
    StartAnimation(Type());
    return ListenActivation();
}

void LionShieldImmortality::TakeEffect() {
    StartActivePeriod(Parameters().Time(), false);
    if (GamePerson* lion = Owner()) HeroAbilitySteps::RefreshCollider(*lion);
}

float LionShieldImmortality::GetAttackSpeed(float value) {
    return IsActive() ? Parameters().AttackSpeedCoef() * value : 0.0f;
}

}  // namespace tarnvale
