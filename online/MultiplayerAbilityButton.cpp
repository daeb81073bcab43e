/*
 * Ties one HUD button to one ability, found by id through the mode manager. Init subscribes to the
 * ability's cooldown events and to the hero's mana changes, which drive the lock and the mana
 * marker. Each frame OnUpdate feeds the button's state to the press tracker and turns the outcome
 * into a tap or hold event for the panel that listens.
 */
#include "online/MultiplayerAbilityButton.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/ui/ProgressControl.h"
#include "online/MultiplayerAbilityBase.h"
#include "online/MultiplayerModeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(MultiplayerAbilityButton::Settings, id, manaIdentifier, lockPrg, iconSprt)
TARNVALE_REGISTER_COMPONENT(MultiplayerAbilityButton);

ui::Button* MultiplayerAbilityButton::Button() {
    if (!button_) button_ = GetGameObject().GetComponent<ui::Button>();
    return button_.Get();
}

MultiplayerAbilityBase* MultiplayerAbilityButton::CurrentAbility() {
    // Only a found ability is kept. While the mode or the ability is absent, each call searches
    // again and may return null, so callers test the result.
    if (!currentAbility_) {
        if (const MultiplayerModeManager* mode = MultiplayerModeManager::ExistingInstance()) {
            currentAbility_ = mode->GetAbilityBy(settings_.id);
        }
    }
    return currentAbility_.Get();
}

// Meant to be called once for each button, since every call adds another set of subscriptions.
// Without an ability it returns before subscribing to anything.
void MultiplayerAbilityButton::Init() {
    MultiplayerAbilityBase* ability = CurrentAbility();
    if (ability == nullptr) return;
    if (ui::Sprite* icon = IconSprt()) icon->SetSpriteName(ability->IconName());
    Listen(ability->OnOwnerAbilityCooldownStarted, [this](MultiplayerAbilityBase&) { CooldownStarted(); });
    Listen(ability->OnOwnerAbilityCooldownEnded, [this](MultiplayerAbilityBase&) { CooldownEnded(); });
    Listen(ability->OnOwnerAbilityCooldownRemainingTimeChange,
           [this](float seconds) { RemainingTimeChanged(seconds); });
    Listen(HeroManager::OnHeroManaChanged, [this](Hero&, int, int) { UpdateManaIdentifier(); });
    // Puts the lock into its unlocked state from the start, before any cooldown event has arrived.
    CooldownEnded();
}

void MultiplayerAbilityButton::CooldownStarted() {
    // 0 keeps the spinner's own speed.
    if (ProgressControl* lock = LockPrg()) lock->ShowProgress(0);
}

void MultiplayerAbilityButton::CooldownEnded() {
    if (ProgressControl* lock = LockPrg()) lock->HideProgress();
}

void MultiplayerAbilityButton::RemainingTimeChanged(float seconds) {
    // Fires while the cooldown runs; the fractional seconds are turned into a countdown figure by
    // the progress control.
    if (ProgressControl* lock = LockPrg()) lock->UpdateTimer(ProgressControl::CountdownSeconds(seconds));
}

void MultiplayerAbilityButton::UpdateManaIdentifier() {
    engine::GameObject* marker = ManaIdentifier();
    if (marker == nullptr) return;
    const MultiplayerAbilityBase* ability = CurrentAbility();
    // The marker signals a shortage, so it is on when mana does not suffice: at a cost of 300 it
    // shows at 299 and goes out at 300. It also stays on with no ability or no hero.
    marker->SetActive(ability == nullptr || !ability->EnoughMana());
}

void MultiplayerAbilityButton::OnUpdate() {
    // Presses are not tracked until an ability is found, so neither a tap nor a hold is reported
    // before then.
    if (CurrentAbility() == nullptr) return;
    const ui::Button* button = Button();
    if (button == nullptr) return;
    // The tracker needs this call every frame, because it measures the hold from the frame times.
    // It is also told whether anyone listens for a hold. At most one event goes out in a frame.
    switch (
        press_.Track(button->GetState(), engine::Time::DeltaTime(), CLAMPED_TIME, OnClampedStarted.HasSubscribers())) {
        case ButtonPress::Outcome::LongStarted: ActionExtension::SafeInvoke(OnClampedStarted, *this); break;
        case ButtonPress::Outcome::LongEnded: ActionExtension::SafeInvoke(OnClampedEnded, *this); break;
        case ButtonPress::Outcome::Tap: ActionExtension::SafeInvoke(OnClicked, *this); break;
        case ButtonPress::Outcome::None: break;
    }
}

void MultiplayerAbilityButton::OnDestroy() {
    // The mana handler goes with the component's own subscriptions.
    OnClampedStarted.Clear();
    OnClicked.Clear();
}

}  // namespace tarnvale
