/*
 * Shows and hides a panel object and sets its day markers to the normal sprite each time it is
 * shown.
 */
#include "adventure/DailyQuestsPanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyQuestsPanelControl::Settings, panel, days, normalSpriteName,
                                                selectSpriteName, description, awards, progress, progressPercent,
                                                closeButton)
TARNVALE_REGISTER_COMPONENT(DailyQuestsPanelControl);

void DailyQuestsPanelControl::OnCreate() {
    // The button is optional; without it the panel closes only through a call to HidePanel.
    if (ui::Button* close = settings_.closeButton.Get()) Listen(close->OnClick(), [this] { HidePanel(); });
}

void DailyQuestsPanelControl::ShowPanel() {
    // Resets the markers before the panel becomes active, so it does not appear with old sprites.
    Init();
    if (engine::GameObject* panel = settings_.panel.Get()) panel->SetActive(true);
}

void DailyQuestsPanelControl::Init() {
    for (const engine::Ref<ui::Sprite>& day : settings_.days) {
        // Empty entries in days are skipped.
        if (day) day->SetSpriteName(settings_.normalSpriteName);
    }
}

void DailyQuestsPanelControl::HidePanel() {
    if (engine::GameObject* panel = settings_.panel.Get()) panel->SetActive(false);
}

}  // namespace tarnvale
