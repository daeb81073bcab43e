/*
 * Shows the hit effect on enemies in the strip ahead of the fox, by a circle search narrowed with
 * a zone test.
 */
#include "abilities/AllyFoxJerk.h"

#include "abilities/AreaStrike.h"
#include "abilities/FoxJerk.h"
#include "abilities/HitEffects.h"
#include "units/Ally.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AllyFoxJerk);

void AllyFoxJerk::ActivateAbility() {
    if (!OwnerAlive()) return;
    StopListenActivation();
    Ally& fox = *Owner();
    const float radius = Parameters().Radius();
    // With a radius of 4 the search reaches 6, because a strip's far corners lie beyond its depth.
    for (GamePerson* enemy : AreaStrike::EnemiesAround(fox.Position(), radius * kSearchFactor)) {
        if (FoxJerk::InTheOffensiveZone(enemy->Position(), fox.GetTransform(), radius)) {
            (void)HitEffects::PlayOnTitleBar(HitEffectTemplate(), *enemy);
        }
    }
}

}  // namespace tarnvale
