#pragma once

#include <string>

#include "foundation/ui/PanelControl.h"
#include "online/CancelGameControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace tarnvale {

class Timer;

// Stands in an online mode's scene: once the scene runs it counts down,
// tells the server this player is ready and starts the game when the server
// says so. A game that cannot start hands over to the cancel message. The
// wait for the server's start is bounded by "online.startGameTimeout"
// seconds of game time (default 60); past it the game counts as unreachable.
class AutoStartPanelControl final : public PanelControl {
public:
    static constexpr const char* kStartGameTimeoutSetting = "online.startGameTimeout";
    static constexpr float kDefaultStartGameTimeout = 60.0f;

    struct Settings : PanelControl::Settings {
        engine::Ref<CancelGameControl> cancelGameControl;
        engine::Ref<ui::Label> counter;
        float delay = 3.0f;
        std::string waitTiltKey;
    };
    void Configure(const Settings& settings);

    void Show() override;
    void Hide() override;
    void Reset();

    // Made on first use, in game time; nullptr without a timer manager.
    Timer* CurrentTimer();
    // Between "readyToStartGame" and the start, the cancel or the time-out.
    [[nodiscard]] bool IsWaitingForServer() const { return IsListening(startGame_); }
    static float StartGameTimeout();

protected:
    // The countdown starts by itself instead of the hide at start.
    void OnStart() override { Show(); }

private:
    void RemainingTime(float seconds);
    void InitRunGame(Timer& timer);
    // The countdown is over: the waiting text, then ready, cancelled or failed.
    void RequestStart();
    void CancelGame();
    void ConnectionFailed();
    void StartGame();
    void WaitingTimedOut();
    void StopWaiting();
    void SetCounter(const std::string& text);

    engine::Ref<CancelGameControl> cancelGameControl_;
    engine::Ref<ui::Label> counter_;
    float delay_ = 3.0f;
    std::string waitTiltKey_;
    engine::Ref<Timer> currentTimer_;
    engine::ListenHandle timeOut_;
    engine::ListenHandle remaining_;
    engine::ListenHandle cancelGame_;
    engine::ListenHandle startGame_;
    engine::ListenHandle hideOnStart_;
};

TARNVALE_UI_DECLARE_SETTINGS(AutoStartPanelControl::Settings);

}  // namespace tarnvale
