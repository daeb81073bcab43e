/*
 * Gives a share of the resistance passed in while the ability is open, else 0: coefficient 0.2 and
 * resistance 50 give 10, the bonus alone.
 */
#include "abilities/LionProtectionAura.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(LionProtectionAura);

float LionProtectionAura::GetPhysicsResist(float value) {
    return IsOpen() ? Parameters().PhysicsResistCoef() * value : 0.0f;
}

float LionProtectionAura::GetMagicResist(float value) {
    return IsOpen() ? Parameters().MagicResistCoef() * value : 0.0f;
}

}  // namespace tarnvale
