#pragma once

#include <string>

#include "combat/HeroType.h"
#include "foundation/ui/PanelControl.h"
#include "online/LightBursts.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace tarnvale {

class MenuManager;

// The search for an online game: asks the server for a match, counts the
// seconds of waiting over pulsing lights, and moves on to the game when the
// server has matched the player, or back when it has not or the player
// cancels. The client sets no limit: the 25 is only shown. Each mode's screen
// names its own requests, server events and scene.
class SearchTimerPanel : public PanelControl {
public:
    static constexpr int kShownSearchSeconds = 25;

    // What a search tells the server of the player: the name, the selected hero and the wins.
    struct SearchRequest {
        std::string userName;
        int heroLevel = 1;
        int heroExperience = 0;
        int experienceToNextLevel = 0;
        HeroType hero = HeroType::None;
        int gamesWinned = 0;

        static SearchRequest OfSelectedHero();
    };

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

    float ElapsedTime() const { return elapsedTime_; }
    int ElapsedSeconds() const { return elapsedSeconds_; }
    // Between Show and the match, the failure or the cancel.
    [[nodiscard]] bool IsSearching() const { return IsListening(runGame_); }
    LightBursts* Lights() const { return lights_.Get(); }

protected:
    void OnUpdate() override;

    // The mode's side of the search.
    virtual const char* PanelName() const = 0;
    // "multiplayer", "cooperative": how the log names the game.
    virtual const char* ModeName() const = 0;
    virtual engine::StaticEvent<void()>& MatchFound() const = 0;
    virtual engine::StaticEvent<void()>& NoMatch() const = 0;
    virtual void SendFindRequest() const = 0;
    virtual void SendCancelRequest() const = 0;
    virtual void StartGame(MenuManager& menu) const = 0;
    // Whether the cancel button's earlier click handlers go.
    virtual bool EmptiesCancelClicks() const { return false; }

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

TARNVALE_UI_DECLARE_SETTINGS(SearchTimerPanel::Settings);

}  // namespace tarnvale
