/*
 * Heals the demon boss by a share of its maximum health after the base class has dealt with the
 * hit, with a larger share and a particle effect for the super attack.
 */
#include "units/DemonBoss.h"

#include "units/EnemyBossSettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemonBoss::Settings, TARNVALE_BOSS_SETTINGS_FIELDS,
                                                normalRegenerationKoeff, superRegenerationKoeff, superAttackEffect)
TARNVALE_REGISTER_COMPONENT(DemonBoss);

void DemonBoss::AttackHit() {
    EnemyBoss::AttackHit();
    // The cast drops the fraction: at the default 0.03, a maximum of 50 gives 1.5 and heals 1, and
    // a maximum of 30 heals nothing.
    AddHealth(static_cast<int>(static_cast<float>(MaxHealth()) * normalRegenerationKoeff_));
}

void DemonBoss::AttackSuperHit() {
    EnemyBoss::AttackSuperHit();
    AddHealth(static_cast<int>(static_cast<float>(MaxHealth()) * superRegenerationKoeff_));
    ActivateEffect(superAttackEffect_.Get());
}

}  // namespace tarnvale
