#pragma once

#include "online/SearchTimerPanel.h"

namespace tarnvale {

// The search for a player-against-player game.
class MultiplayerTimerPanelControl final : public SearchTimerPanel {
public:
    using Settings = SearchTimerPanel::Settings;

    // "fastStartMultiplayerGame" with the player's name, selected hero and wins.
    static void RequestFindGame();

protected:
    const char* PanelName() const override { return "MultiplayerTimerPanelControl"; }
    const char* ModeName() const override { return "multiplayer"; }
    engine::StaticEvent<void()>& MatchFound() const override;
    engine::StaticEvent<void()>& NoMatch() const override;
    void SendFindRequest() const override { RequestFindGame(); }
    void SendCancelRequest() const override;
    void StartGame(MenuManager& menu) const override;
};

}  // namespace tarnvale
