/*
 * Maps animator states to the game's animation states and keeps the animator's "speed" parameter
 * following the unit's movement. OnUpdate does the following while not paused and only in
 * locomotion; attack and stun are driven through the animator's bool parameters.
 */
#include "adventure/DemoAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemoAnimation::Settings, isDebug, idleFrequency, maxSpeed)
TARNVALE_REGISTER_COMPONENT(DemoAnimation);

GamePersonAnimation::State DemoAnimation::CurrentState() {
    const int state = CurrentBaseState().fullPathHash;
    if (state == idleAttackState || state == attackState) return State::Attack;
    if (state == idleAbilityState || state == abilityState1 || state == abilityState2 || state == abilityState3) {
        return State::Ability;
    }
    // Standing and walking share one animator state, so the current speed tells them apart.
    if (state == locomotionState) return currentSpeed_ > kMovingSpeed ? State::Walk : State::Idle;
    // The dead and stun states, and anything unknown.
    return State::Dead;
}

void DemoAnimation::OnUpdate() {
    if (IsPause()) return;
    CopyBaseState();
    if (!BaseStateTagIs("Locomotion")) return;
    if (currentSpeed_ > kWalkingSpeed) SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
    engine::AnimationController* animator = Animator();
    // A maximum speed of 0 would divide by zero below.
    if (animator == nullptr || maxSpeed_ == 0) return;
    const float now = animator->GetFloat("speed");
    // Covers a fixed share of the remaining gap at each update: from 0.2 towards 0.6 the step is
    // 0.4 times kSpeedBlend, and it shrinks as the gap closes.
    SetFloat("speed", now + (currentSpeed_ / maxSpeed_ - now) * kSpeedBlend);
}

void DemoAnimation::IdleEnd() {
    if (currentSpeed_ > kWalkingSpeed) return;
    GamePersonAnimation::IdleEnd();
}

void DemoAnimation::Resume() { SetPauseFlag(false); }

engine::Routine DemoAnimation::ActivateAttackRoutine() {
    ResetIdleNumber();
    SetBool("isAttack", true);
    if (!BaseStateTagIs("AttackAnimation")) {
        // The flag stays up until the attack state is really entered; lowered sooner, the
        // transition could be missed.
        co_await engine::WaitUntil([this] { return BaseStateTagIs("AttackAnimation"); });
    }
    SetBool("isAttack", false);
}

void DemoAnimation::Stun() {
    SetBool("isDie", false);
    engine::AnimationController* animator = Animator();
    // Works as a switch: a call while stunned ends the stun.
    if (animator != nullptr && animator->GetBool("isStun")) {
        TurnOffStun();
    } else {
        TurnOnStun();
    }
}

}  // namespace tarnvale
