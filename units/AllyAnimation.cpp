#include "units/AllyAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AnimationController.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Ally.h"
#include "units/movement/AllyMovementAgent.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AllyAnimation::Settings, isDebug, idleFrequency)
TARNVALE_REGISTER_COMPONENT(AllyAnimation);

Ally* AllyAnimation::Owner() {
    if (!owner_) owner_ = GetComponent<Ally>();
    return owner_.Get();
}

float AllyAnimation::AgentSpeed() {
    Ally* owner = Owner();
    AllyMovementAgent* agent = owner != nullptr ? owner->Agent() : nullptr;
    return agent != nullptr ? agent->CurrentSpeed() : 0.0f;
}

float AllyAnimation::AgentMaxSpeed() {
    Ally* owner = Owner();
    AllyMovementAgent* agent = owner != nullptr ? owner->Agent() : nullptr;
    return agent != nullptr ? agent->MaxSpeed() : 0.0f;
}

void AllyAnimation::Trigger(std::string_view name) {
    if (engine::AnimationController* animator = Animator()) animator->SetTrigger(name);
}

GamePersonAnimation::State AllyAnimation::CurrentState() {
    const int state = CurrentBaseState().fullPathHash;
    if (state == idleAttackState || state == attackState) return State::Attack;
    if (state == idleAbilityState || state == abilityState1 || state == abilityState2 || state == abilityState3) {
        return State::Ability;
    }
    if (state == deadState) return State::Dead;
    if (state == stunState) return State::Stun;
    if (state == locomotionState) return AgentSpeed() > SPEED_WALK_OR_IDLE_FILTER ? State::Walk : State::Idle;
    // An unlisted state keeps the ally where it is.
    return State::Dead;
}

void AllyAnimation::IdleEnd() {
    if (AgentSpeed() > kMovingSpeed) return;
    GamePersonAnimation::IdleEnd();
}

void AllyAnimation::TurnOnStun() {
    SetBool("isStunExit", false);
    Trigger("isStun");
    SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
}

void AllyAnimation::TurnOffStun() { SetBool("isStunExit", true); }

void AllyAnimation::ResetParameters() {
    if (engine::AnimationController* animator = Animator()) animator->ResetTrigger("isActivatedAbility");
    SetInt("abilityNumber", 0);
    SetBool("isStunExit", true);
    // The unit's flags, which are triggers on this controller.
    if (engine::AnimationController* animator = Animator()) {
        animator->ResetTrigger("isDie");
        animator->ResetTrigger("isAttack");
        animator->ResetTrigger("isStun");
    }
}

engine::Routine AllyAnimation::ResetToDefaultStateRoutine() {
    Trigger("isRestart");
    ResetParameters();
    SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
    co_await engine::NextFrame{};
    // Unused in the default state, a restart left set would send the next
    // attack or ability straight back.
    if (engine::AnimationController* animator = Animator()) animator->ResetTrigger("isRestart");
}

engine::Routine AllyAnimation::ActivateAttackRoutine() {
    ResetIdleNumber();
    Trigger("isAttack");
    co_return;
}

void AllyAnimation::ActivateAbility(int number) {
    if (engine::AnimationController* animator = Animator()) animator->ResetTrigger("isAttack");
    StartRoutine(ActivateAbilityRoutine(number));
}

engine::Routine AllyAnimation::ActivateAbilityRoutine(int number) {
    SetInt("abilityNumber", number);
    Trigger("isActivatedAbility");
    while (!BaseStateTagIs("AbilityAnimation")) co_await engine::NextFrame{};
    SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
    SetInt("abilityNumber", 0);
}

engine::Routine AllyAnimation::ActivateDeathRoutine() {
    Trigger("isDie");
    co_await engine::NextFrame{};
}

void AllyAnimation::OnUpdate() {
    if (IsPause()) return;
    CopyBaseState();
    Ally* owner = Owner();
    if (BaseStateTagIs("Locomotion")) {
        const float speed = AgentSpeed();
        SetPlaybackSpeed(speed > kMovingSpeed && owner != nullptr ? owner->AnimatorMoveSpeed()
                                                                  : DEFAULT_ANIMATOR_SPEED);
        const float maxSpeed = AgentMaxSpeed();
        const float target = maxSpeed > 0 ? speed / maxSpeed : 0.0f;
        engine::AnimationController* animator = Animator();
        const float current = animator != nullptr ? animator->GetFloat("speed") : 0.0f;
        SetFloat("speed", current + (target - current) * CHANGE_ANIMATOR_SPEED_FIELD_FACTOR);
    } else if (BaseStateTagIs("AttackAnimation")) {
        SetPlaybackSpeed(owner != nullptr ? owner->AnimatorAttackSpeed() : DEFAULT_ANIMATOR_SPEED);
    } else if (BaseStateTagIs("Death")) {
        SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
    }
}

}  // namespace tarnvale
