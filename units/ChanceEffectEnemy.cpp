/*
 * Rolls an effect chance when an attack starts and attaches the effect when the hit is made.
 * AttackProcessing stores the roll, and InflictDamage reads it later.
 */
#include "units/ChanceEffectEnemy.h"

#include "combat/Damage.h"
#include "combat/EffectBase.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/Random.h"
#include "units/EnemyAnimation.h"

namespace tarnvale {

bool ChanceEffectEnemy::AttackProcessing(GamePerson* attackPerson) {
    if (ManualLockAttack()) return false;
    // Turns at once, however short the direction.
    if (attackPerson != nullptr) FaceTowards(*attackPerson, true);
    if (!CanAttack()) return false;
    SetLastTarget(attackPerson);
    // An invalid target or a server-controlled unit reports success without rolling, so the
    // earlier roll stays in place.
    if (!IsValidLastTarget() || IsServerControlled()) return true;
    // The comparison is strict: with a chance of 0.3, a draw of 0.29 passes and 0.3 does not.
    isEffectRolled_ = engine::Random::Value() < EffectChance();
    if (EnemyAnimation* animator = Animator())
        (void)animator->Attack(AttackTypeEnum::Default);  // a refused attack animation changes nothing here
    TurnOffAttack();
    ActionExtension::SafeInvoke(OnStartAttackAnimation, *this, AttackTypeEnum::Default);
    return true;
}

std::shared_ptr<tarnvale::Damage> ChanceEffectEnemy::InflictDamage(GamePerson* target) {
    std::shared_ptr<tarnvale::Damage> damage = Enemy::InflictDamage(target);
    if (isEffectRolled_) damage->AddEffects(MakeHitEffect());
    return damage;
}

}  // namespace tarnvale
