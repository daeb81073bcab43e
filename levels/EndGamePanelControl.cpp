#include "levels/EndGamePanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "levels/EndGamePanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(EndGamePanelControl::Settings, PanelControl::Settings, losePanel, winPanel)
TARNVALE_REGISTER_COMPONENT(EndGamePanelControl);

bool EndGamePanelControl::IsVisible() {
    EndGamePanel* lose = LosePanel();
    EndGamePanel* win = WinPanel();
    return (lose != nullptr && lose->IsVisible()) || (win != nullptr && win->IsVisible());
}

void EndGamePanelControl::Show() {
    if (!GameManager::IsGameOver()) return;
    const bool won = GameManager::ResultGame() == GameResultEnum::Win;
    EndGamePanel* shown = won ? WinPanel() : LosePanel();
    EndGamePanel* other = won ? LosePanel() : WinPanel();
    PanelControl::Show();
    if (other != nullptr && other != shown) other->Hide();
    if (shown != nullptr) shown->Show();
}

void EndGamePanelControl::Hide() {
    if (EndGamePanel* lose = LosePanel()) lose->Hide();
    if (EndGamePanel* win = WinPanel()) win->Hide();
    PanelControl::Hide();
}

}  // namespace tarnvale
