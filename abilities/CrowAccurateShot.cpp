/*
 * Gives the crow bonus damage and range from the ability's parameters, both zero while it is not
 * open.
 */
#include "abilities/CrowAccurateShot.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(CrowAccurateShot);

float CrowAccurateShot::GetDamage(float baseDamage) { return IsOpen() ? Parameters().DamageCoef() * baseDamage : 0.0f; }

int CrowAccurateShot::GetAttackRange(int baseAttackRange) {
    if (!IsOpen()) return 0;
    // Radius 7.4 and base 5 give 2.9, cut to 2; radius 4 and base 6 give -1.5, cut to -1.
    return static_cast<int>(Parameters().Radius() - static_cast<float>(baseAttackRange) + 0.5f);
}

}  // namespace tarnvale
