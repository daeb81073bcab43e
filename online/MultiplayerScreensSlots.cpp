/*
 * Finds the current panel set through the UIGameManager, then moves each configured screen under
 * it and hands the screen to its slot, all in one pass at start. The pause slot is filled before
 * the end-of-game panel is looked up, so a set without that panel still gets its pause screen.
 */
#include "online/MultiplayerScreensSlots.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/ui/GamePanels.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/EndGamePanelControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MultiplayerScreensSlots::Settings, pausePanel, winPanel, losePanel)
TARNVALE_REGISTER_COMPONENT(MultiplayerScreensSlots);

void MultiplayerScreensSlots::OnStart() {
    const UIGameManager* ui = UIGameManager::ExistingInstance();
    GamePanels* panels = ui != nullptr ? ui->CurrentPanels() : nullptr;
    if (panels == nullptr) {
        Console::Error("MultiplayerScreensSlots", "OnStart()", "the level has no panel set; its screens stay");
        return;
    }
    // The screens join the level's panel set, so they lie under its UI root and take its taps.
    auto adopt = [panels](PanelControl* panel) {
        // The argument comes back even when null, so each caller below can move, test and assign
        // in a single if.
        if (panel != nullptr) panel->GetTransform().SetParent(&panels->GetTransform(), false);
        return panel;
    };
    if (PanelControl* pause = adopt(settings_.pausePanel.Get())) panels->SetPausePanel(pause);
    // The cast gives null both for an empty slot and for a panel of another type, and both end in
    // the error below.
    auto* end = dynamic_cast<EndGamePanelControl*>(panels->EndGamePanel());
    if (end == nullptr) {
        Console::Error("MultiplayerScreensSlots", "OnStart()", "the panel set has no end-of-game panel");
        return;
    }
    if (PanelControl* win = adopt(settings_.winPanel.Get())) end->SetWinPanel(win);
    if (PanelControl* lose = adopt(settings_.losePanel.Get())) end->SetLosePanel(lose);
}

}  // namespace tarnvale
