/*
 * Registers the bear, lion, salamander and snake abilities that only play an animation as
 * components. Their behaviour lives in the header's template, so no method bodies are needed here.
 */
#include "abilities/AllyAnimationAbilities.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AllyBearRage);
TARNVALE_REGISTER_COMPONENT(AllyBearWhirlwind);
TARNVALE_REGISTER_COMPONENT(AllyBearQuake);
TARNVALE_REGISTER_COMPONENT(AllyLionShieldImmortality);
TARNVALE_REGISTER_COMPONENT(AllyLionRoundKick);
TARNVALE_REGISTER_COMPONENT(AllyLionSmashingBlades);
TARNVALE_REGISTER_COMPONENT(AllySalamanderExplosion);
TARNVALE_REGISTER_COMPONENT(AllySnakeStiflingCloud);
TARNVALE_REGISTER_COMPONENT(AllySnakeFanDaggers);

}  // namespace tarnvale
