/*
 * Wires four buttons to handlers that play a click sound, and for the two game buttons also move a
 * marker onto the button pressed. Init does all the binding from one table, and both select
 * handlers end in MoveSelector. The choice is stored nowhere except in the marker's position.
 */
#include "online/MultiplayerPanelControl.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(MultiplayerPanelControl::Settings, PanelControl::Settings, ratingGameBtn,
                              cooperativeGameBtn, descriptioLbl, tipLbl, rewardGoldLbl, rewardRuneLbl, playBtn, backBtn,
                              selector)
TARNVALE_REGISTER_COMPONENT(MultiplayerPanelControl);

void MultiplayerPanelControl::Init() {
    // The table holds pointers to the Ref fields, not to buttons; each Ref is resolved in the
    // loop, so an unset button is skipped and the others still work.
    const std::pair<const engine::Ref<ui::Button>*, void (MultiplayerPanelControl::*)()> bindings[] = {
        {&settings_.ratingGameBtn, &MultiplayerPanelControl::SelectRatingGame},
        {&settings_.cooperativeGameBtn, &MultiplayerPanelControl::SelectCoopGame},
        {&settings_.playBtn, &MultiplayerPanelControl::Play},
        {&settings_.backBtn, &MultiplayerPanelControl::Back}};
    for (const auto& binding : bindings) {
        if (ui::Button* target = binding.first->Get()) {
            // Earlier listeners go first, otherwise a second Init would run the handler twice per
            // click.
            target->OnClick().Clear();
            // The method pointer is copied into the closure because the table is gone by the time
            // a click comes.
            Listen(target->OnClick(), [this, action = binding.second] { (this->*action)(); });
        }
    }
}

void MultiplayerPanelControl::SelectRatingGame() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    MoveSelector(settings_.ratingGameBtn);
}

void MultiplayerPanelControl::SelectCoopGame() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    MoveSelector(settings_.cooperativeGameBtn);
}

void MultiplayerPanelControl::Play() { AudioManager::PlayGUIsound(GuiSounds::Click); }

void MultiplayerPanelControl::Back() { AudioManager::PlayGUIsound(GuiSounds::ClickBackward); }

void MultiplayerPanelControl::MoveSelector(const engine::Ref<ui::Button>& to) {
    engine::Transform* selector = settings_.selector.Get();
    const ui::Button* button = to.Get();
    // If either end is missing, the marker stays where it was.
    if (selector != nullptr && button != nullptr) selector->SetPosition(button->GetTransform().Position());
}

}  // namespace tarnvale
