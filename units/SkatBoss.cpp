#include "units/SkatBoss.h"

#include <memory>
#include <string>

#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "units/EnemyBossSettingsJson.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkatBoss::Settings, TARNVALE_BOSS_SETTINGS_FIELDS, passiveDamageAmount,
                                                superShotTemplate)
TARNVALE_REGISTER_COMPONENT(SkatBoss);

float SkatBoss::TakeDamage(const DamageInfo& damageInfo) {
    if (IsServerControlled()) return 0;
    // Every hit is answered, also one that then misses. Passive, so the
    // answer is never answered in turn.
    GamePerson* aggressor = damageInfo.Aggressor();
    AttackManager* attacks = AttackManager::ExistingInstance();
    if (aggressor != nullptr && attacks != nullptr) {
        auto properties = std::make_shared<DamageProperties>();
        (*properties)[std::string(AttackManager::DAMAGE_PASSIVE)] = true;
        (*properties)[std::string(AttackManager::DAMAGE_FORCED)] = true;
        attacks->Hit(this, aggressor, DamageTypeEnum::Magic, passiveDamageAmount_, {}, {}, DamageEffects{},
                     std::move(properties));
    }
    return EnemyBoss::TakeDamage(damageInfo);
}

void SkatBoss::AttackSuperHit() {
    if (!IsValidLastTarget() || !superShotTemplate_.IsSet()) return;
    ShotObject* projectile = SpawnShot(superShotTemplate_);
    if (projectile == nullptr) return;
    // The super shot carries the super hit's own stun and damage over time.
    projectile->Init(HitOrder(SuperHit()));
    projectile->StartFlight();
    CountHit();
}

}  // namespace tarnvale
