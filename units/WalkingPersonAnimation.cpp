/*
 * Each unpaused update sets the playback speed and eases the "speed" parameter toward the agent's
 * share of its top speed, but only in a state tagged Locomotion. The same agent speed splits the
 * single locomotion state into walking and idling, and a missing agent reads as standing still.
 */
#include "units/WalkingPersonAnimation.h"

#include "platform/engine/AnimationController.h"
#include "units/GamePerson.h"
#include "units/movement/BaseMovementAgent.h"

namespace tarnvale {

float WalkingPersonAnimation::AgentSpeed() {
    BaseMovementAgent* agent = AnimatedAgent();
    return agent != nullptr ? agent->CurrentSpeed() : 0.0f;
}

float WalkingPersonAnimation::AgentMaxSpeed() {
    BaseMovementAgent* agent = AnimatedAgent();
    return agent != nullptr ? agent->MaxSpeed() : 0.0f;
}

GamePersonAnimation::State WalkingPersonAnimation::CurrentState() {
    if (CurrentBaseState().fullPathHash == locomotionState) {
        return AgentSpeed() > SPEED_WALK_OR_IDLE_FILTER ? State::Walk : State::Idle;
    }
    // An unlisted state keeps the unit where it is.
    return GamePersonAnimation::CurrentState();
}

void WalkingPersonAnimation::IdleEnd() {
    // The alternative idle counts only loops the unit really stood through.
    if (AgentSpeed() <= kMovingSpeed) GamePersonAnimation::IdleEnd();
}

engine::Routine WalkingPersonAnimation::ActivateAttackRoutine() {
    ResetIdleNumber();
    SetBool("isAttack", true);
    while (!BaseStateTagIs("AttackAnimation")) co_await engine::NextFrame{};
    // Looked up after the wait, so the attack speed is the one in force when the clip starts, not
    // when it was asked for.
    GamePerson* person = AnimatedPerson();
    SetPlaybackSpeed(person != nullptr ? person->AnimatorAttackSpeed() : DEFAULT_ANIMATOR_SPEED);
    SetBool("isAttack", false);
}

void WalkingPersonAnimation::OnUpdate() {
    if (IsPause()) return;
    CopyBaseState();
    // Leaves the playback speed set by the attack routine alone while the clip runs.
    if (!BaseStateTagIs("Locomotion")) return;
    const float speed = AgentSpeed();
    GamePerson* person = AnimatedPerson();
    SetPlaybackSpeed(speed > kMovingSpeed && person != nullptr ? person->AnimatorMoveSpeed() : DEFAULT_ANIMATOR_SPEED);
    const float maxSpeed = AgentMaxSpeed();
    const float target = maxSpeed > 0 ? speed / maxSpeed : 0.0f;
    engine::AnimationController* animator = Animator();
    const float current = animator != nullptr ? animator->GetFloat("speed") : 0.0f;
    // Closes a fixed share of the gap per update: speed 2 of 4 gives target 0.5, and a factor of
    // 0.1 would go from 0 to 0.05.
    SetFloat("speed", current + (target - current) * CHANGE_ANIMATOR_SPEED_FIELD_FACTOR);
}

}  // namespace tarnvale
