#include "units/Yeti.h"

#include "abilities/ControlEffects.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/Random.h"
#include "units/Damage.h"
#include "units/EnemyAnimation.h"
#include "units/EnemySettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Yeti::Settings, TARNVALE_ENEMY_SETTINGS_FIELDS, stunChance,
                                                stunDuration)
TARNVALE_REGISTER_COMPONENT(Yeti);

bool Yeti::AttackProcessing(GamePerson* attackPerson) {
    if (ManualLockAttack()) return false;
    // Turns at once, however short the direction.
    if (attackPerson != nullptr) {
        engine::Vector3 direction = attackPerson->Position() - Position();
        direction.y = 0;
        if (glm::dot(direction, direction) > 0) SetRotation(engine::LookRotation(direction));
    }
    if (!CanAttack()) return false;
    SetLastTarget(attackPerson);
    if (!IsValidLastTarget() || IsServerControlled()) return true;
    isStunAttack_ = engine::Random::Value() < stunChance_;
    if (EnemyAnimation* animator = Animator()) animator->Attack(AttackTypeEnum::Default);
    TurnOffAttack();
    ActionExtension::SafeInvoke(OnStartAttackAnimation, *this, AttackTypeEnum::Default);
    return true;
}

std::shared_ptr<tarnvale::Damage> Yeti::InflictDamage(GamePerson* target) {
    std::shared_ptr<tarnvale::Damage> damage = Enemy::InflictDamage(target);
    if (isStunAttack_) damage->AddEffects(std::make_shared<EffectStun>(stunDuration_));
    return damage;
}

}  // namespace tarnvale
