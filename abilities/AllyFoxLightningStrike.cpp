/*
 * Spreads a fixed number of strikes over the enemies around the fox when the animation's event
 * arrives. The parameter bag gives the search radius, the number of strikes and the damage factor.
 */
#include "abilities/AllyFoxLightningStrike.h"

#include <vector>

#include "abilities/AreaStrike.h"
#include "abilities/FoxLightningStrike.h"
#include "abilities/HitEffects.h"
#include "combat/AttackManager.h"
#include "units/Ally.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AllyFoxLightningStrike);

void AllyFoxLightningStrike::ActivateAbility() {
    if (!OwnerAlive()) return;
    StopListenActivation();
    Ally& fox = *Owner();
    const tarnvale::Parameters& bag = Parameters();
    const std::vector<GamePerson*> struck = AreaStrike::EnemiesAround(fox.Position(), bag.Radius());
    const int hits = bag.EnemyCount();
    if (struck.empty() || hits <= 0) return;
    AttackManager* attacks = AttackManager::ExistingInstance();
    const float amount = fox.Damage() * bag.DamageCoef();
    // A lone enemy leaves nothing to bounce between, so its strikes merge into one order: damage
    // 10, factor 2 and 3 hits give a single hit of 60.
    if (struck.size() == 1) {
        if (attacks != nullptr) attacks->Hit(&fox, struck.front(), fox.DamageType(), amount * static_cast<float>(hits));
        return;
    }
    // The indices point into struck, so that list must stay unchanged during the loop.
    for (const int index : FoxLightningStrike::BounceOrder(static_cast<int>(struck.size()), hits)) {
        GamePerson* enemy = struck[static_cast<std::size_t>(index)];
        // Without an attack manager the damage is skipped, but the effect still shows.
        if (attacks != nullptr) attacks->Hit(&fox, enemy, fox.DamageType(), amount);
        (void)HitEffects::PlayOnTitleBar(HitEffectTemplate(), *enemy);
    }
}

}  // namespace tarnvale
