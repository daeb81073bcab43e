/*
 * Ties an ability to the owner's animation call that matches its Type, and announces its
 * destruction to those who hold it. The single handle activation_ carries the wait from
 * ListenActivation to StopListenActivation.
 */
#include "abilities/AbilityComponent.h"

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/Ref.h"
#include "units/GamePersonAnimation.h"

namespace tarnvale {

bool AbilityComponent::ListenActivation() {
    GamePersonAnimation* animation = OwnerAnimation();
    if (animation == nullptr) {
        Console::Error(logClass_, "ListenActivation()", Id(), "owner has no animation bridge");
        return false;
    }
    engine::Event<void()>* event = nullptr;
    switch (Type()) {
        case AttackTypeEnum::First: event = &animation->OnCustomOneCall; break;
        case AttackTypeEnum::Second: event = &animation->OnCustomTwoCall; break;
        case AttackTypeEnum::Third: event = &animation->OnCustomThreeCall; break;
        case AttackTypeEnum::Default: return false;
    }
    engine::Ref<AbilityComponent> self(this);
    // Replaces an earlier wait; with two subscriptions, one animation call would activate the
    // ability twice.
    Drop(activation_);
    activation_ = Listen(*event, [self] {
        if (AbilityComponent* ability = self.Get()) ability->ActivateAbility();
    });
    return true;
}

void AbilityComponent::StopListenActivation() { Drop(activation_); }

void AbilityComponent::OnDestroy() {
    // Ends the wait first, so no activation can arrive while the destroy listeners run.
    StopListenActivation();
    ActionExtension::SafeInvoke(onDestroyInstance_, static_cast<IAbility&>(*this));
}

}  // namespace tarnvale
