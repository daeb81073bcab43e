/*
 * Turns the named events of animation clips into events that other components can subscribe to. A
 * static table pairs each clip event name with a member function. On creation one message receiver
 * is added for each row, and an arriving message runs that row's function, which invokes the
 * matching event.
 */
#include "units/AnimationCallback.h"

#include <string>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AnimationCallback);

// The names are plain text that must equal what the clips send, so a misspelt one still compiles
// and simply never matches. A new clip event needs a row, a relay, an event and a larger array
// size. If the size grew without a row, the spare entry would hold an empty name and a null member
// pointer, and OnCreate would register it too.
const std::array<AnimationCallback::Relay, 16> AnimationCallback::kRelays{{
    {"AnimCustomOne", &AnimationCallback::AnimCustomOne},
    {"AnimCustomTwo", &AnimationCallback::AnimCustomTwo},
    {"AnimCustomThree", &AnimationCallback::AnimCustomThree},
    {"AnimIdleBegin", &AnimationCallback::AnimIdleBegin},
    {"AnimIdleEnd", &AnimationCallback::AnimIdleEnd},
    {"AnimWalkBegin", &AnimationCallback::AnimWalkBegin},
    {"AnimWalkEnd", &AnimationCallback::AnimWalkEnd},
    {"AnimStunBegin", &AnimationCallback::AnimStunBegin},
    {"AnimStunEnd", &AnimationCallback::AnimStunEnd},
    {"AnimDeadBegin", &AnimationCallback::AnimDeadBegin},
    {"AnimDeadEnd", &AnimationCallback::AnimDeadEnd},
    {"AnimAttackBegin", &AnimationCallback::AnimAttackBegin},
    {"AnimAttackFxRun", &AnimationCallback::AnimAttackFxRun},
    {"AnimAttackHit", &AnimationCallback::AnimAttackHit},
    {"AnimAttackRunHit", &AnimationCallback::AnimAttackRunHit},
    {"AnimAttackEnd", &AnimationCallback::AnimAttackEnd},
}};

void AnimationCallback::AnimCustomOne() { ActionExtension::SafeInvoke(OnCustomOneCall); }
void AnimationCallback::AnimCustomTwo() { ActionExtension::SafeInvoke(OnCustomTwoCall); }
void AnimationCallback::AnimCustomThree() { ActionExtension::SafeInvoke(OnCustomThreeCall); }
void AnimationCallback::AnimIdleBegin() { ActionExtension::SafeInvoke(OnIdleStarted); }
void AnimationCallback::AnimIdleEnd() { ActionExtension::SafeInvoke(OnIdleEnded); }
void AnimationCallback::AnimWalkBegin() { ActionExtension::SafeInvoke(OnWalkStarted); }
void AnimationCallback::AnimWalkEnd() { ActionExtension::SafeInvoke(OnWalkEnded); }
void AnimationCallback::AnimStunBegin() { ActionExtension::SafeInvoke(OnStunStarted); }
void AnimationCallback::AnimStunEnd() { ActionExtension::SafeInvoke(OnStunEnded); }
void AnimationCallback::AnimDeadBegin() { ActionExtension::SafeInvoke(OnDeadStarted); }
void AnimationCallback::AnimDeadEnd() { ActionExtension::SafeInvoke(OnDeadEnded); }
void AnimationCallback::AnimAttackBegin() { ActionExtension::SafeInvoke(OnAttacStarted); }
void AnimationCallback::AnimAttackFxRun() { ActionExtension::SafeInvoke(OnAttacFxRunned); }
// This and AnimAttackRunHit invoke separate events, so a listener on one does not hear the other.
void AnimationCallback::AnimAttackHit() { ActionExtension::SafeInvoke(OnAttacHitted); }
void AnimationCallback::AnimAttackRunHit() { ActionExtension::SafeInvoke(OnAttacHitRunned); }
void AnimationCallback::AnimAttackEnd() { ActionExtension::SafeInvoke(OnAttacEnded); }

void AnimationCallback::OnCreate() {
    for (const Relay& entry : kRelays) {
        // The name and the member pointer are copied, so the receiver does not depend on the loop
        // variable. It does hold this, and must not be called once the component is gone.
        AddMessageReceiver(std::string(entry.clipEvent), [this, relay = entry.relay] { (this->*relay)(); });
    }
}

}  // namespace tarnvale
