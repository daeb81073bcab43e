/*
 * Registers the partner's passive abilities as components; they need no method bodies, since their
 * shared base answers Run with true and leaves Stop empty.
 */
#include "abilities/AllyPassiveAbilities.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AllyBearSlidingKick);
TARNVALE_REGISTER_COMPONENT(AllyLionProtectionAura);
TARNVALE_REGISTER_COMPONENT(AllyFoxFastAttack);
TARNVALE_REGISTER_COMPONENT(AllyHawkCripplingShot);
TARNVALE_REGISTER_COMPONENT(AllySalamanderBurning);
TARNVALE_REGISTER_COMPONENT(AllySnakePoisonedBlades);
TARNVALE_REGISTER_COMPONENT(AllyCrowAccurateShot);
TARNVALE_REGISTER_COMPONENT(AllySpiderStickyCobwebs);

}  // namespace tarnvale
