#include "units/HeroAnimation.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/AnimationController.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Hero.h"
#include "units/movement/HeroMovementAgent.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroAnimation::Settings, isDebug, idleFrequency)
TARNVALE_REGISTER_COMPONENT(HeroAnimation);

HeroAnimation::HeroAnimation() : winState(engine::AnimationController::HashOfName("Base Layer.Win")) {}

Hero* HeroAnimation::Owner() {
    if (!owner_) owner_ = GetComponent<Hero>();
    return owner_.Get();
}

float HeroAnimation::AgentSpeed() {
    Hero* owner = Owner();
    HeroMovementAgent* agent = owner != nullptr ? owner->Agent() : nullptr;
    return agent != nullptr ? agent->CurrentSpeed() : 0.0f;
}

float HeroAnimation::AgentMaxSpeed() {
    Hero* owner = Owner();
    HeroMovementAgent* agent = owner != nullptr ? owner->Agent() : nullptr;
    return agent != nullptr ? agent->MaxSpeed() : 0.0f;
}

float HeroAnimation::AnimationDuration(State animationState) {
    return animationState == State::Win ? kWinDuration : 0.0f;
}

GamePersonAnimation::State HeroAnimation::CurrentState() {
    const int state = CurrentBaseState().fullPathHash;
    if (state == idleAttackState || state == attackState) return State::Attack;
    if (state == idleAbilityState || state == abilityState1 || state == abilityState2 || state == abilityState3) {
        return State::Ability;
    }
    if (state == deadState) return State::Dead;
    if (state == stunState) return State::Stun;
    if (state == winState) return State::Win;
    if (state == locomotionState) return AgentSpeed() > SPEED_WALK_OR_IDLE_FILTER ? State::Walk : State::Idle;
    // An unlisted state keeps the hero where it is.
    return State::Dead;
}

void HeroAnimation::IdleEnd() {
    // The alternative idle counts only loops the hero really stood through.
    if (AgentSpeed() <= kMovingSpeed) GamePersonAnimation::IdleEnd();
}

void HeroAnimation::ResetParameters() {
    SetBool("isActivatedAbility", false);
    SetInt("abilityNumber", 0);
    GamePersonAnimation::ResetParameters();
    if (engine::AnimationController* animator = Animator()) animator->ResetTrigger("win");
}

void HeroAnimation::Win() {
    if (engine::AnimationController* animator = Animator()) animator->SetTrigger("win");
    SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
}

engine::Routine HeroAnimation::ActivateAttackRoutine() {
    ResetIdleNumber();
    SetBool("isAttack", true);
    while (!BaseStateTagIs("AttackAnimation")) co_await engine::NextFrame{};
    Hero* owner = Owner();
    SetPlaybackSpeed(owner != nullptr ? owner->AnimatorAttackSpeed() : DEFAULT_ANIMATOR_SPEED);
    SetBool("isAttack", false);
}

void HeroAnimation::OnCreate() {
    GamePersonAnimation::OnCreate();
    AddMessageReceiver("AnimWinBegin", [this] { ActionExtension::SafeInvoke(OnWinStarted); });
    AddMessageReceiver("AnimWinSound", [this] { ActionExtension::SafeInvoke(OnWinSound); });
    AddMessageReceiver("AnimWinEnd", [this] { ActionExtension::SafeInvoke(OnWinEnded); });
}

void HeroAnimation::OnUpdate() {
    if (IsPause()) return;
    CopyBaseState();
    if (!BaseStateTagIs("Locomotion")) return;
    const float speed = AgentSpeed();
    Hero* owner = Owner();
    SetPlaybackSpeed(speed > kMovingSpeed && owner != nullptr ? owner->AnimatorMoveSpeed() : DEFAULT_ANIMATOR_SPEED);
    const float maxSpeed = AgentMaxSpeed();
    const float target = maxSpeed > 0 ? speed / maxSpeed : 0.0f;
    engine::AnimationController* animator = Animator();
    const float current = animator != nullptr ? animator->GetFloat("speed") : 0.0f;
    SetFloat("speed", current + (target - current) * CHANGE_ANIMATOR_SPEED_FIELD_FACTOR);
}

}  // namespace tarnvale
