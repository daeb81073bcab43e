/*
 * Adds effects and a wider choice of target to a boss's hits. The normal effect follows the hit
 * directly, while the super effect waits for an animator event that BossStart subscribes to.
 */
#include "units/GigantBoss.h"

#include "units/EnemyAnimation.h"
#include "units/EnemyBossSettingsJson.h"
#include "units/HeroManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GigantBoss::Settings, TARNVALE_BOSS_SETTINGS_FIELDS, superAttackRange,
                                                superAttackEffect, normalAttackEffect)
TARNVALE_REGISTER_COMPONENT(GigantBoss);

void GigantBoss::BossStart() {
    if (EnemyAnimation* animator = Animator())
        Listen(animator->OnCustomOneCallEffect, [this] { ActivateSuperAttackEffect(); });
}

void GigantBoss::ActivateSuperAttackEffect() { ActivateEffect(superAttackEffect_.Get()); }

void GigantBoss::AttackHit() {
    EnemyBoss::AttackHit();
    ActivateEffect(normalAttackEffect_.Get());
}

void GigantBoss::AttackSuperHit() {
    // The front hero in range becomes the last target before the base hit runs; with none in range
    // the old target stays.
    const std::vector<engine::Ref<GamePerson>> heroes = HeroManager::GetHeroesInRange(Position(), superAttackRange_);
    if (!heroes.empty() && heroes.front()) SetLastTarget(heroes.front().Get());
    EnemyBoss::AttackSuperHit();
}

}  // namespace tarnvale
