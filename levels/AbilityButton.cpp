/*
 * Shows one ability as a button and turns the raw button state into taps and long holds. Init
 * stores the ability and sets the icon, then UpgradeAbility fades the button in or out by whether
 * the ability is open and picks the frame by its mana. Each frame OnUpdate feeds the press
 * tracker, whose outcome is raised as an event for the ability bar.
 */
#include "levels/AbilityButton.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilityBase.h"
#include "foundation/flow/GameManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/ui/ProgressControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "profile/AtlasesManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(AbilityButton::Settings, manaIdentifier, bodyBtn, lockPrg, iconSprt, timerLbl, activeFrameName,
                     activeFrameOnclickName, inactiveFrameName, inactiveFrameOnclickName)
TARNVALE_REGISTER_COMPONENT(AbilityButton);

// Also called to refresh a button already bound to this ability, so it replaces state and adds no
// subscriptions.
void AbilityButton::Init(AbilityBase& ability) {
    ability_ = &ability;
    if (ui::Sprite* icon = IconSprt()) {
        AtlasesManager* atlases = AtlasesManager::ExistingInstance();
        const ui::AtlasInfo* atlas = atlases != nullptr ? atlases->RGBAbilitiesAtlas() : nullptr;
        // Without the scene's atlas the icon keeps the atlas the template gave it.
        if (atlas != nullptr) icon->SetAtlas(atlas->name);
        icon->SetSpriteName(ability.IconName());
    }
    UpgradeAbility(ability);
}

void AbilityButton::UpgradeAbility(AbilityBase& ability) {
    if (ability.IsOpen()) {
        EnableButton();
    } else {
        DisableButton();
    }
}

void AbilityButton::EnableButton() {
    isEnable_ = true;
    ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, 1);
    // The grey frame needs a bound ability that lacks mana; without an ability the normal frame is
    // used.
    AbilityBase* ability = CurrentAbility();
    UpdateManaIdentifier(ability != nullptr && !ability->EnoughMana());
}

void AbilityButton::DisableButton() {
    isEnable_ = false;
    ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, 0);
    // A closed ability shows no mana warning, so the mark fades out with the button.
    UpdateManaIdentifier(false);
}

void AbilityButton::UpdateManaIdentifier(bool isOn) {
    if (ui::Button* body = BodyBtn()) {
        body->SetNormalSprite(isOn ? settings_.inactiveFrameName : settings_.activeFrameName);
        body->SetPressedSprite(isOn ? settings_.inactiveFrameOnclickName : settings_.activeFrameOnclickName);
    }
    if (engine::GameObject* mark = ManaIdentifier()) ui::AlphaTween::Start(*mark, kFadeSeconds, isOn ? 1.0f : 0.0f);
}

void AbilityButton::OnCreate() {
    // The events report only changes, so a button created after the game has ended must read the
    // current state once.
    gameOver_ = GameManager::IsGameOver();
    Listen(GameManager::OnGameOver, [this] { gameOver_ = true; });
    Listen(GameManager::OnStartGame, [this] { gameOver_ = false; });
}

void AbilityButton::OnUpdate() {
    if (gameOver_ || !ability_) return;
    const ui::Button* body = BodyBtn();
    if (body == nullptr) return;
    TrackPress(body->GetState());
}

void AbilityButton::TrackPress(ui::Button::State state) {
    // Only a tap depends on isEnable_; both hold outcomes are passed on even for a disabled
    // button. The tracker is also told whether anyone listens for holds, with 0.5 s as the limit.
    switch (press_.Track(state, engine::Time::DeltaTime(), CLAMPED_TIME, OnClampedStarted.HasSubscribers())) {
        case ButtonPress::Outcome::LongStarted: ActionExtension::SafeInvoke(OnClampedStarted, *this); break;
        case ButtonPress::Outcome::LongEnded: ActionExtension::SafeInvoke(OnClampedEnded, *this); break;
        case ButtonPress::Outcome::Tap:
            if (isEnable_) ActionExtension::SafeInvoke(OnClicked);
            break;
        case ButtonPress::Outcome::None: break;
    }
}

void AbilityButton::OnDestroy() { OnClampedStarted.Clear(); }

}  // namespace tarnvale
