#pragma once

#include <string>

#include "foundation/ui/PanelControl.h"
#include "online/LightBursts.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// The search for a player-against-player game: asks the server for a match,
// counts the seconds of waiting over pulsing lights, and moves on to the game
// when the server has matched the player, or back when it has not or the
// player cancels. The client sets no limit: the 25 is only shown.
class MultiplayerTimerPanelControl final : public PanelControl {
public:
    static constexpr int kShownSearchSeconds = 25;

    struct Settings : PanelControl::Settings, LightBursts::Settings {
        engine::Ref<ui::Button> cancelBtn;
        std::string searchingInfoKey;
        engine::Ref<ui::Label> searchingInfoLbl;
    };
    void Configure(const Settings& settings);

    void Init() override;
    void Show() override;
    void UpdateTimer(int seconds);
    void CreateGame();
    void CancelFind();
    void TimeOut();
    // "fastStartMultiplayerGame" with the player's name, selected hero and wins.
    static void RequestFindGame();

    float ElapsedTime() const { return elapsedTime_; }
    int ElapsedSeconds() const { return elapsedSeconds_; }
    // Between Show and the match, the failure or the cancel.
    [[nodiscard]] bool IsSearching() const { return IsListening(runGame_); }
    LightBursts* Lights() const { return lights_.Get(); }

protected:
    void OnUpdate() override;

private:
    void SetSearchText(int first, int second);
    void StopListening();

    LightBursts::Settings lightSettings_;
    engine::Ref<ui::Button> cancelBtn_;
    std::string searchingInfoKey_;
    engine::Ref<ui::Label> searchingInfoLbl_;
    engine::Ref<LightBursts> lights_;
    float elapsedTime_ = 0;
    int elapsedSeconds_ = 0;
    engine::ListenHandle runGame_;
    engine::ListenHandle doesntFind_;
};

TARNVALE_UI_DECLARE_SETTINGS(MultiplayerTimerPanelControl::Settings);

}  // namespace tarnvale
