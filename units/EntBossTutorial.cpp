/*
 * Splits the boss's attack in two: AttackProcessing chooses and announces the animation, and
 * AttackSuperHit queues the heavy hit. They share isFirstAttack_, which only a super hit on a
 * valid target clears, so until then each attack is announced as First.
 */
#include "units/EntBossTutorial.h"

#include <utility>

#include "combat/Damage.h"
#include "foundation/tools/ActionExtension.h"
#include "units/EnemyAnimation.h"
#include "units/EnemyBossSettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EntBossTutorial::Settings, TARNVALE_BOSS_SETTINGS_FIELDS, multiplier,
                                                durationEffect, intervalPassiveAbility, passiveAbilityEffect,
                                                superAttackEffect)
TARNVALE_REGISTER_COMPONENT(EntBossTutorial);

bool EntBossTutorial::AttackProcessing(GamePerson* attackPerson) {
    if (attackPerson != nullptr) FaceTowards(*attackPerson, true);
    if (!CanAttack()) return false;
    SetLastTarget(attackPerson);
    if (IsValidLastTarget() && IsClientControlled()) {
        const AttackTypeEnum type = isFirstAttack_ ? AttackTypeEnum::First : AttackTypeEnum::Default;
        if (EnemyAnimation* animator = Animator())
            (void)animator->Attack(type);  // a refused attack animation changes nothing here
        ActionExtension::SafeInvoke(OnStartAttackAnimation, *this, type);
        TurnOffAttack();
    }
    // True says that CanAttack allowed it, not that an animation started: an invalid target also
    // gets here.
    return true;
}

void EntBossTutorial::AttackSuperHit() {
    if (!IsValidLastTarget()) return;
    std::shared_ptr<tarnvale::Damage> damage = InflictDamage(LastTarget());
    // Replaces the amount InflictDamage worked out, critical included: a target now at 200 health
    // gets an order of 150.
    damage->SetAmount(kFirstHitShare * static_cast<float>(LastTarget()->Health()));
    SuperHit().TrySetStunEffect(*damage);
    SuperHit().TrySetDamagePerSecond(*damage);
    QueueHit(std::move(damage));
    isFirstAttack_ = false;
    CountHit();
    ActivateEffect(SuperAttackEffect());
}

}  // namespace tarnvale
