/*
 * Shows and pays out the map chest of a bonus stage. The chest is looked up by its id for each
 * question, so the manager's record is the one state shared by drawing the icon, testing the stars
 * and handling the click. UpdateControl draws from that record, and a click changes it first, then
 * the icon, then what the player owns and the save.
 */
#include "adventure/BonusStagePointControl.h"

#include <nlohmann/json.hpp>

#include "adventure/MapChestsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/ChestsEffectControl.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(BonusStagePointControl::Settings, StagePointControl::Settings, chestId, chestIcon,
                              chestBtn)
TARNVALE_REGISTER_COMPONENT(BonusStagePointControl);

Chest* BonusStagePointControl::CurrentChest() const {
    // Looked up afresh each time: the chest record belongs to the chests manager.
    MapChestsManager* chests = MapChestsManager::ExistingInstance();
    // No manager or an empty id gives null, which the callers treat as no chest.
    return chests == nullptr || settings_.chestId.empty() ? nullptr : chests->GetChest(settings_.chestId);
}

void BonusStagePointControl::OnPointStarted() {
    if (ui::Button* button = settings_.chestBtn.Get()) {
        // Cleared first, so a second start of the point does not leave two handlers for one click.
        button->OnClick().Clear();
        Listen(button->OnClick(), [this] { ChestClicked(); });
    }
}

void BonusStagePointControl::UpdateControl() {
    StagePointControl::UpdateControl();
    const Chest* chest = CurrentChest();
    if (engine::GameObject* icon = settings_.chestIcon.Get()) icon->SetActive(chest != nullptr && !chest->IsOpened());
}

bool BonusStagePointControl::ChestUnlocked() const {
    const Chest* chest = CurrentChest();
    return chest != nullptr && chest->IsDone();
}

void BonusStagePointControl::ChestClicked() {
    Chest* chest = CurrentChest();
    // The opened flag stops a second click here, before another chest is given.
    if (chest == nullptr || !chest->IsDone() || chest->IsOpened()) return;
    // The flag has to be set before SaveChestsData below, so that the save holds the opened state.
    chest->SetState(true);
    engine::GameObject* icon = settings_.chestIcon.Get();
    if (ChestsEffectControl* effect = ChestsEffectControl::ExistingInstance(); effect != nullptr && icon != nullptr) {
        effect->PlayChestAnimation(icon->GetTransform().Position());
    }
    if (icon != nullptr) icon->SetActive(false);
    if (PlayersManager* players = PlayersManager::ExistingInstance()) players->AddChest(chest->id, 1);
    if (MapChestsManager* chests = MapChestsManager::ExistingInstance()) chests->SaveChestsData();
}

}  // namespace tarnvale
