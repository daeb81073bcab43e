/*
 * Drives the partner model's controller mostly through triggers: stun, attack, ability and death
 * each set one, and the per-frame update picks the playback speed from the tag of the state being
 * played. The owning ally is looked up on first use and supplies both the person and the movement
 * agent that the walking base works with.
 */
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

GamePerson* AllyAnimation::AnimatedPerson() { return Owner(); }

BaseMovementAgent* AllyAnimation::AnimatedAgent() {
    Ally* owner = Owner();
    return owner != nullptr ? owner->Agent() : nullptr;
}

void AllyAnimation::Trigger(std::string_view name) {
    if (engine::AnimationController* animator = Animator()) animator->SetTrigger(name);
}

void AllyAnimation::TurnOnStun() {
    // Has to be false before the trigger goes up: TurnOffStun and ResetParameters leave it true,
    // which would let the stun end as soon as it began.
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
    // Leaves isRestart alone, so the trigger set above is still there for the controller during
    // the frame waited below.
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
    // An attack trigger not yet taken up could otherwise start an attack in place of the ability
    // or after it.
    if (engine::AnimationController* animator = Animator()) animator->ResetTrigger("isAttack");
    StartRoutine(ActivateAbilityRoutine(number));
}

engine::Routine AllyAnimation::ActivateAbilityRoutine(int number) {
    // Set ahead of the trigger so that the controller finds the number when it reacts. For ability
    // 2 it stays 2 until a state tagged AbilityAnimation plays, however many frames that takes,
    // and only then returns to 0.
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
    // The base goes first, so the speeds chosen below have the last word for this frame.
    WalkingPersonAnimation::OnUpdate();
    if (IsPause()) return;
    // Off the walk, the attack clips follow the ally's attack speed and death plays at the normal one.
    if (BaseStateTagIs("AttackAnimation")) {
        Ally* owner = Owner();
        SetPlaybackSpeed(owner != nullptr ? owner->AnimatorAttackSpeed() : DEFAULT_ANIMATOR_SPEED);
    } else if (BaseStateTagIs("Death")) {
        SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
    }
}

}  // namespace tarnvale
