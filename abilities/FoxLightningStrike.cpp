/*
 * Collects the enemies in range, then deals a set number of equal hits along that list, walking it
 * back and forth. BounceOrder works out the sequence purely from the two counts, and TakeEffect
 * maps its indices to enemies. A lone enemy is handled apart, with one combined hit.
 */
#include "abilities/FoxLightningStrike.h"

#include <nlohmann/json.hpp>

#include "abilities/AreaStrike.h"
#include "abilities/HitEffects.h"
#include "combat/AttackManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(FoxLightningStrike::Settings, AbilityBase::Settings, hitEffectTemplate)

TARNVALE_REGISTER_COMPONENT(FoxLightningStrike);

void FoxLightningStrike::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    hitEffectTemplate_ = settings.hitEffectTemplate;
}

std::vector<int> FoxLightningStrike::BounceOrder(int enemies, int hits) {
    std::vector<int> order;
    // Bouncing needs a neighbour: with a single enemy the turn below would step to index -1.
    if (enemies < 2 || hits <= 0) return order;
    order.reserve(static_cast<std::size_t>(hits));
    int index = 0;
    int step = 1;
    for (int hit = 0; hit < hits; ++hit) {
        order.push_back(index);
        // Turn at either end, so the end enemy is not struck twice running.
        if (index + step < 0 || index + step >= enemies) step = -step;
        // Three enemies and six hits give 0, 1, 2, 1, 0, 1.
        index += step;
    }
    return order;
}

void FoxLightningStrike::TakeEffect() {
    GamePerson* fox = Owner();
    if (fox == nullptr) return;
    const tarnvale::Parameters& bag = Parameters();
    StartCooldown(bag.Cooldown());
    // Taken once, before the first hit: the bounce indices refer to this list, so its size and
    // order must not change during the loop.
    const std::vector<GamePerson*> struck = AreaStrike::EnemiesAround(fox->GetTransform().Position(), bag.Radius());
    const int hits = bag.EnemyCount();
    AttackManager* attacks = AttackManager::Instance();
    if (struck.empty() || hits <= 0 || attacks == nullptr) return;
    const float amount = fox->Damage() * bag.DamageCoef();
    if (struck.size() == 1) {
        // BounceOrder returns nothing for one enemy, so the sum lands at once: 4 hits of 10 become
        // one of 40. This path plays no hit effect.
        attacks->Hit(fox, struck.front(), fox->DamageType(), amount * static_cast<float>(hits));
        return;
    }
    for (const int index : BounceOrder(static_cast<int>(struck.size()), hits)) {
        GamePerson* enemy = struck[static_cast<std::size_t>(index)];
        attacks->Hit(fox, enemy, fox->DamageType(), amount);
        (void)HitEffects::PlayOnTitleBar(hitEffectTemplate_, *enemy);
    }
}

}  // namespace tarnvale
