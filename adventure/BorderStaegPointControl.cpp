/*
 * Draws the gate between two episodes from the stage's episodes condition. The cast in
 * EpisodesCondition decides whether there is anything to draw: a stage without settings or with
 * another kind of condition gives null, and UpdateControl then stops after the base class's part.
 * The counter depends on whether the previous episode is open, the text on the stars held, and the
 * bridges on the point's own unlocked state.
 */
#include "adventure/BorderStaegPointControl.h"

#include <string>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "adventure/ConditionUnlockStage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(BorderStaegPointControl::Settings, StagePointControl::Settings,
                              amountPreviousEpisodeStarsRoot, amountPreviousEpisodeStarsLbl, starsCounter, lockedBridge,
                              unlockedBridge)
TARNVALE_REGISTER_COMPONENT(BorderStaegPointControl);

const EpisodesConditionUnlockStage* BorderStaegPointControl::EpisodesCondition() const {
    const std::optional<StageSettings>& stage = CurrentStageSettings();
    if (!stage) return nullptr;
    return dynamic_cast<const EpisodesConditionUnlockStage*>(stage->ConditionUnlock());
}

int BorderStaegPointControl::NeedStars() const {
    const EpisodesConditionUnlockStage* condition = EpisodesCondition();
    // With 15 stars asked and 9 held the result is 6.
    return condition == nullptr ? 0 : condition->AmountStars() - condition->CurrentStars();
}

void BorderStaegPointControl::UpdateControl() {
    StagePointControl::UpdateControl();
    const EpisodesConditionUnlockStage* condition = EpisodesCondition();
    if (condition == nullptr) return;
    const AdventureModeManager* adventure = AdventureModeManager::Instance();
    // Stage 1 stands for the whole previous episode.
    const StageSettings* previous =
        adventure == nullptr ? nullptr : adventure->FindStage(condition->PreviousEpisode(), 1, StageType::Normal);
    // A previous stage without a condition counts as not open here, so the counter stays hidden.
    const bool previousOpen =
        previous != nullptr && previous->ConditionUnlock() != nullptr && previous->ConditionUnlock()->IsDone();
    if (engine::GameObject* counter = settings_.starsCounter.Get()) counter->SetActive(previousOpen);
    const int current = condition->CurrentStars();
    if (ui::Label* label = settings_.amountPreviousEpisodeStarsLbl.Get()) {
        label->SetText(std::to_string(current) + "/" + std::to_string(condition->AmountStars()));
    }
    if (ui::Widget* root = settings_.amountPreviousEpisodeStarsRoot.Get()) {
        // At 9 of 15 the root is opaque, at 15 of 15 fully transparent; its active flag is not
        // touched.
        root->SetAlpha(current < condition->AmountStars() ? 1.0f : 0.0f);
    }
    // Both bridges follow the same test with opposite signs, so one is on while the other is off.
    if (engine::GameObject* bridge = settings_.lockedBridge.Get()) bridge->SetActive(!IsUnlocked());
    if (engine::GameObject* bridge = settings_.unlockedBridge.Get()) bridge->SetActive(IsUnlocked());
}

}  // namespace tarnvale
