/*
 * Picks which side of the end screen shows by the game's result and keeps the other one hidden.
 * The two slots may hold any panel, so the work goes through PanelControl, and an empty slot is
 * skipped.
 */
#include "levels/EndGamePanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "levels/EndGamePanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(EndGamePanelControl::Settings, PanelControl::Settings, losePanel, winPanel)
TARNVALE_REGISTER_COMPONENT(EndGamePanelControl);

EndGamePanel* EndGamePanelControl::LosePanel() const { return dynamic_cast<EndGamePanel*>(LoseSlot()); }
EndGamePanel* EndGamePanelControl::WinPanel() const { return dynamic_cast<EndGamePanel*>(WinSlot()); }

// Answers from the two sides alone; this panel's own state does not count.
bool EndGamePanelControl::IsVisible() {
    PanelControl* lose = LoseSlot();
    PanelControl* win = WinSlot();
    return (lose != nullptr && lose->IsVisible()) || (win != nullptr && win->IsVisible());
}

void EndGamePanelControl::Show() {
    if (!GameManager::IsGameOver()) return;
    const bool won = GameManager::ResultGame() == GameResultEnum::Win;
    PanelControl* shown = won ? WinSlot() : LoseSlot();
    PanelControl* other = won ? LoseSlot() : WinSlot();
    PanelControl::Show();
    // When both slots hold the same panel it must not be hidden here, as it is the one about to
    // show.
    if (other != nullptr && other != shown) other->Hide();
    if (shown != nullptr) shown->Show();
}

void EndGamePanelControl::Hide() {
    if (PanelControl* lose = LoseSlot()) lose->Hide();
    if (PanelControl* win = WinSlot()) win->Hide();
    PanelControl::Hide();
}

}  // namespace tarnvale
