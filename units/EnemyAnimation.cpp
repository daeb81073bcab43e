#include "units/EnemyAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AnimationController.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Enemy.h"
#include "units/movement/EnemyMovementAgent.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnemyAnimation::Settings, isDebug, idleFrequency)
TARNVALE_REGISTER_COMPONENT(EnemyAnimation);

Enemy* EnemyAnimation::Owner() {
    if (!owner_) owner_ = GetComponent<Enemy>();
    return owner_.Get();
}

float EnemyAnimation::AgentSpeed() {
    Enemy* owner = Owner();
    EnemyMovementAgent* agent = owner != nullptr ? owner->Agent() : nullptr;
    return agent != nullptr ? agent->CurrentSpeed() : 0.0f;
}

float EnemyAnimation::AgentMaxSpeed() {
    Enemy* owner = Owner();
    EnemyMovementAgent* agent = owner != nullptr ? owner->Agent() : nullptr;
    return agent != nullptr ? agent->MaxSpeed() : 0.0f;
}

GamePersonAnimation::State EnemyAnimation::CurrentState() {
    const int state = CurrentBaseState().fullPathHash;
    if (state == idleAttackState || state == attackState) return State::Attack;
    if (state == idleAbilityState || state == abilityState1 || state == abilityState2 || state == abilityState3) {
        return State::Ability;
    }
    if (state == deadState) return State::Dead;
    if (state == stunState) return State::Stun;
    if (state == locomotionState) return AgentSpeed() > SPEED_WALK_OR_IDLE_FILTER ? State::Walk : State::Idle;
    // An unlisted state keeps the enemy where it is.
    return State::Dead;
}

void EnemyAnimation::IdleEnd() {
    if (AgentSpeed() > kMovingSpeed) return;
    GamePersonAnimation::IdleEnd();
}

void EnemyAnimation::ResetParameters() {
    if (Enemy* owner = Owner(); owner != nullptr && owner->PersonType() == PersonType::Boss) {
        SetBool("isActivatedAbility", false);
        SetInt("abilityNumber", 0);
    }
    GamePersonAnimation::ResetParameters();
}

engine::Routine EnemyAnimation::ActivateAttackRoutine() {
    ResetIdleNumber();
    SetBool("isAttack", true);
    while (!BaseStateTagIs("AttackAnimation")) co_await engine::NextFrame{};
    Enemy* owner = Owner();
    SetPlaybackSpeed(owner != nullptr ? owner->AnimatorAttackSpeed() : DEFAULT_ANIMATOR_SPEED);
    SetBool("isAttack", false);
}

void EnemyAnimation::OnUpdate() {
    if (IsPause()) return;
    CopyBaseState();
    if (!BaseStateTagIs("Locomotion")) return;
    const float speed = AgentSpeed();
    Enemy* owner = Owner();
    SetPlaybackSpeed(speed > kMovingSpeed && owner != nullptr ? owner->AnimatorMoveSpeed() : DEFAULT_ANIMATOR_SPEED);
    const float maxSpeed = AgentMaxSpeed();
    const float target = maxSpeed > 0 ? speed / maxSpeed : 0.0f;
    engine::AnimationController* animator = Animator();
    const float current = animator != nullptr ? animator->GetFloat("speed") : 0.0f;
    SetFloat("speed", current + (target - current) * CHANGE_ANIMATOR_SPEED_FIELD_FACTOR);
}

}  // namespace tarnvale
