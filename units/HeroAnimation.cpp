/*
 * Adds the win clip to a hero's walking animation: a trigger starts it, the hash of its state path
 * recognises it, and the messages sent by the clip are passed on as events. The hero found on the
 * same object supplies both the person and the movement agent that the base classes ask for.
 */
#include "units/HeroAnimation.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/AnimationController.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Hero.h"
#include "units/HeroAnimationSettingsJson.h"
#include "units/movement/HeroMovementAgent.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(HeroAnimation);

// Hashed once from the full path, layer included, because CurrentState compares it with
// fullPathHash.
HeroAnimation::HeroAnimation() : winState(engine::AnimationController::HashOfName("Base Layer.Win")) {}

Hero* HeroAnimation::Owner() {
    if (!owner_) owner_ = GetComponent<Hero>();
    return owner_.Get();
}

GamePerson* HeroAnimation::AnimatedPerson() { return Owner(); }

BaseMovementAgent* HeroAnimation::AnimatedAgent() {
    Hero* owner = Owner();
    return owner != nullptr ? owner->Agent() : nullptr;
}

float HeroAnimation::AnimationDuration(State animationState) {
    return animationState == State::Win ? kWinDuration : 0.0f;
}

GamePersonAnimation::State HeroAnimation::CurrentState() {
    if (CurrentBaseState().fullPathHash == winState) return State::Win;
    return WalkingPersonAnimation::CurrentState();
}

// Clears a win trigger that is still pending as well, or it could start the clip after the reset.
void HeroAnimation::ResetParameters() {
    SetBool("isActivatedAbility", false);
    SetInt("abilityNumber", 0);
    GamePersonAnimation::ResetParameters();
    if (engine::AnimationController* animator = Animator()) animator->ResetTrigger("win");
}

// The default speed is restored so that the clip does not play at a rate left by an earlier
// animation.
void HeroAnimation::Win() {
    if (engine::AnimationController* animator = Animator()) animator->SetTrigger("win");
    SetPlaybackSpeed(DEFAULT_ANIMATOR_SPEED);
}

void HeroAnimation::OnCreate() {
    GamePersonAnimation::OnCreate();
    AddMessageReceiver("AnimWinBegin", [this] { ActionExtension::SafeInvoke(OnWinStarted); });
    AddMessageReceiver("AnimWinSound", [this] { ActionExtension::SafeInvoke(OnWinSound); });
    AddMessageReceiver("AnimWinEnd", [this] { ActionExtension::SafeInvoke(OnWinEnded); });
}

}  // namespace tarnvale
