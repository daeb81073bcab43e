/*
 * Starts an ability only while the owner's last target is valid.
 */
#include "abilities/AllyLastTargetAbility.h"

#include "units/Ally.h"

namespace tarnvale {

bool AllyLastTargetAbility::Run() {
    if (!CanActive() || !OwnerAlive() || !Owner()->IsValidLastTarget()) return false;
    // Stored before the start, so the target is already known when the event arrives.
    currentTarget_ = Owner()->LastTarget();
    return RunOnAnimationEvent(false);
}

}  // namespace tarnvale
