/*
 * Takes incoming hits out of a remaining capacity and passes on only what exceeds it.
 */
#include "abilities/EffectDamageShield.h"

#include <algorithm>
#include <string>

#include "foundation/tools/Console.h"

namespace tarnvale {

std::shared_ptr<EffectDamageShield> EffectDamageShield::Create(float effectDuration, int capacity) {
    if (!(effectDuration > 0.0f)) {
        Console::Error("EffectDamageShield", "Create()",
                       "duration " + std::to_string(effectDuration) +
                           " is not above 0: it would never end; the effect is not made");
        return nullptr;
    }
    return std::shared_ptr<EffectDamageShield>(new EffectDamageShield(effectDuration, capacity));
}

DamageInfo EffectDamageShield::Hit(const DamageInfo& hitInfo) {
    if (!IsRunning() || antiDamageCount_ <= 0.0f) return hitInfo;
    const float incoming = hitInfo.Amount();
    // With 30 left, a hit of 50 passes on 20 and empties the shield, while a hit of 10 passes on 0
    // and leaves 20. This has to be computed before the next line lowers the capacity.
    DamageInfo passed(hitInfo, std::max(0.0f, incoming - antiDamageCount_));
    antiDamageCount_ = std::max(0.0f, antiDamageCount_ - incoming);
    return passed;
}

}  // namespace tarnvale
