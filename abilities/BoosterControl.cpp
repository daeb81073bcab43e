/*
 * Keeps a button in step with two outside facts, the list of chosen boosts in BoostsManager and
 * the held counts in PlayersManager, asking for both afresh instead of caching them. Init binds
 * the button to a boost. A press then takes that boost off the list, adds it, or, when none is
 * held, opens the shop and leaves a subscription waiting. All these paths work on boostId_, so
 * Init has to come first.
 */
#include "abilities/BoosterControl.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/BoostBase.h"
#include "abilities/BoostsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/TransformTween.h"
#include "presentation/AudioManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(BoosterControl::Settings, selector, btn, count, title, icon, staticStatePivot, activeStatePivot)

void BoosterControl::Init(const BoostBase& boost) {
    // A wait left from an earlier boost would act on the new id and could choose a boost nobody
    // pressed.
    purchaseWait_.Release();
    boostId_ = boost.Id();
    SetTitle(LocalizationExtentions::Localized(boost.Name()));
    SetIcon(boost.IconName());
    const PlayersManager* players = PlayersManager::ExistingInstance();
    SetCount(players != nullptr ? players->HowManyBoostsIHave(boostId_) : 0);
    click_.Release();
    if (ui::Button* btn = widgets_.btn.Get()) {
        // Clear empties the button's whole handler list, so one press gives one toggle however
        // often Init runs.
        btn->OnClick().Clear();
        click_ = btn->OnClick().Subscribe([this] { OnClick(); });
    }
    // This uses the same methods as a press, so Init also starts the tweens and, for a chosen
    // boost, plays the choice sound.
    if (IsChosen(boostId_)) {
        ActivateBoosterButton();
    } else {
        DeactivateBoosterButton();
    }
}

void BoosterControl::OnClick() {
    if (IsChosen(boostId_)) {
        // A local copy is edited, and the choice changes only when it is set back. The erase
        // removes every entry equal to the id.
        std::vector<std::string> chosen = BoostsManager::BoostsForGame();
        std::erase(chosen, boostId_);
        BoostsManager::SetBoostsForGame(chosen);
        DeactivateBoosterButton();
        return;
    }
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Without a players manager the boost counts as not held, and the press leads to the shop.
    if (players == nullptr || players->HowManyBoostsIHave(boostId_) < 1) {
        AudioManager::PlayGUIsound(GuiSounds::Click);
        if (MenuManager* menu = MenuManager::Instance()) menu->OnShowShop(ShopType::Boosters);
        // The event is static and can outlive this control, while the handler captures this; that
        // is why the destructor releases the wait.
        purchaseWait_ = PlayersManager::OnBoostsChanged.Subscribe(
            [this](const std::string& id, int count) { TrySelectBooster(id, count); });
        return;
    }
    Choose(boostId_);
    ActivateBoosterButton();
}

void BoosterControl::ActivateBoosterButton() {
    MoveButton(widgets_.staticStatePivot.Get(), widgets_.activeStatePivot.Get());
    AudioManager::PlayGUIsound(GuiSounds::ChoiceBooster);
    ShowSelector();
    SwitchCounter(false);
}

void BoosterControl::DeactivateBoosterButton() {
    MoveButton(widgets_.activeStatePivot.Get(), widgets_.staticStatePivot.Get());
    HideSelector();
    SwitchCounter(true);
    // Read again because the held number may have changed while the counter was faded out.
    const PlayersManager* players = PlayersManager::ExistingInstance();
    SetCount(players != nullptr ? players->HowManyBoostsIHave(boostId_) : 0);
}

void BoosterControl::TrySelectBooster(const std::string& boostId, int count) {
    // Any change of the held boosts ends the wait, a purchase of another one too.
    purchaseWait_.Release();
    // With the wait over, an event for this id with count 1 goes on to choose the boost, while
    // count 0 or another id chooses nothing. The last test keeps an id that is already chosen from
    // being listed twice.
    if (boostId != boostId_ || count < 1 || IsChosen(boostId_)) return;
    Choose(boostId_);
}

void BoosterControl::Relese() { purchaseWait_.Release(); }

void BoosterControl::ShowSelector() { FadeSelector(1); }

void BoosterControl::HideSelector() { FadeSelector(0); }

void BoosterControl::SwitchCounter(bool isOn) {
    if (ui::Label* count = widgets_.count.Get()) {
        (void)ui::AlphaTween::Start(count->GetGameObject(), kCounterFadeTime, isOn ? 1.0f : 0.0f);
    }
}

void BoosterControl::SetIcon(const std::string& name) {
    if (ui::Sprite* icon = widgets_.icon.Get()) icon->SetSpriteName(name);
}

void BoosterControl::SetTitle(const std::string& text) {
    if (ui::Label* title = widgets_.title.Get()) title->SetText(text);
}

void BoosterControl::SetCount(int n) {
    if (ui::Label* count = widgets_.count.Get()) count->SetText(std::to_string(n));
}

bool BoosterControl::IsChosen(const std::string& id) {
    const std::vector<std::string> chosen = BoostsManager::BoostsForGame();
    return std::find(chosen.begin(), chosen.end(), id) != chosen.end();
}

// Appends without looking for the id. Both callers test IsChosen first, and a new caller must do
// so too, or the list gets duplicates.
void BoosterControl::Choose(const std::string& id) {
    std::vector<std::string> chosen = BoostsManager::BoostsForGame();
    chosen.push_back(id);
    BoostsManager::SetBoostsForGame(chosen);
}

void BoosterControl::FadeSelector(float alpha) {
    if (engine::GameObject* selector = widgets_.selector.Get()) {
        (void)ui::AlphaTween::Start(*selector, kSelectorFadeTime, alpha);
    }
}

// Without a starting pivot the tween begins and ends at the target, so the button is placed with
// no travel. Without a target nothing moves.
void BoosterControl::MoveButton(engine::Transform* from, engine::Transform* to) {
    ui::Button* btn = widgets_.btn.Get();
    if (btn == nullptr || to == nullptr) return;
    // From the other place, so a press during a move still ends where it should.
    (void)ui::TransformTween::Start(btn->GetGameObject(), kMoveTime, from != nullptr ? from : to, to);
}

}  // namespace tarnvale
