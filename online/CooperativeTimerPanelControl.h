#pragma once

#include "online/SearchTimerPanel.h"

namespace tarnvale {

// The search for a cooperative game.
class CooperativeTimerPanelControl final : public SearchTimerPanel {
public:
    using Settings = SearchTimerPanel::Settings;

    // "fastStartCooperativeGame" with the player's name, selected hero and wins.
    static void RequestFindGame();

protected:
    const char* PanelName() const override { return "CooperativeTimerPanelControl"; }
    const char* ModeName() const override { return "cooperative"; }
    engine::StaticEvent<void()>& MatchFound() const override;
    engine::StaticEvent<void()>& NoMatch() const override;
    void SendFindRequest() const override { RequestFindGame(); }
    void SendCancelRequest() const override;
    void StartGame(MenuManager& menu) const override;
    bool EmptiesCancelClicks() const override { return true; }
};

}  // namespace tarnvale
