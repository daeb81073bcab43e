/*
 * Connects the shared animation code to its enemy: the enemy found on the same object gives both
 * the animated person and the movement agent.
 */
#include "units/EnemyAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/Enemy.h"
#include "units/movement/EnemyMovementAgent.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnemyAnimation::Settings, isDebug, idleFrequency)
TARNVALE_REGISTER_COMPONENT(EnemyAnimation);

// Null until an Enemy is found, and the search is repeated until then.
Enemy* EnemyAnimation::Owner() {
    if (!owner_) owner_ = GetComponent<Enemy>();
    return owner_.Get();
}

GamePerson* EnemyAnimation::AnimatedPerson() { return Owner(); }

BaseMovementAgent* EnemyAnimation::AnimatedAgent() {
    Enemy* owner = Owner();
    return owner != nullptr ? owner->Agent() : nullptr;
}

void EnemyAnimation::ResetParameters() {
    // Only bosses have these two parameters reset; other enemies go straight to the base reset.
    if (Enemy* owner = Owner(); owner != nullptr && owner->PersonType() == PersonType::Boss) {
        SetBool("isActivatedAbility", false);
        SetInt("abilityNumber", 0);
    }
    GamePersonAnimation::ResetParameters();
}

}  // namespace tarnvale
