/*
 * Runs an online game's start as two phases on one shared timer: first the visible countdown, then
 * the bounded wait for the server. Show() begins the countdown, whose end leads through
 * InitRunGame() to RequestStart(), and that one reports ready or gives up. The wait ends in
 * StartGame(), CancelGame() or ConnectionFailed(), and each of these calls StopWaiting() first so
 * that no other outcome can follow from a leftover handler. The listen handles are the panel's
 * state: each is dropped before it is set again.
 */
#include "online/AutoStartPanelControl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "net/NetworkConnection.h"
#include "net/RequestManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "profile/LocalizationExtentions.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AutoStartPanelControl::Settings, PanelControl::Settings, cancelGameControl, counter,
                              delay, waitTiltKey)
TARNVALE_REGISTER_COMPONENT(AutoStartPanelControl);

void AutoStartPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    cancelGameControl_ = settings.cancelGameControl;
    counter_ = settings.counter;
    delay_ = settings.delay;
    waitTiltKey_ = settings.waitTiltKey;
}

// The setting is read anew on each call. A missing value gives the default quietly, while zero,
// negative, infinite or NaN values give it with an error in the log.
float AutoStartPanelControl::StartGameTimeout() {
    const std::optional<double> configured = engine::Settings::GetDouble(kStartGameTimeoutSetting);
    if (!configured) return kDefaultStartGameTimeout;
    const auto seconds = static_cast<float>(*configured);
    if (!(std::isfinite(seconds) && seconds > 0.0f)) {
        Console::Error("AutoStartPanelControl", "StartGameTimeout()", kStartGameTimeoutSetting, *configured,
                       "is not a positive time; the default", kDefaultStartGameTimeout, "is kept");
        return kDefaultStartGameTimeout;
    }
    return seconds;
}

// Returns the timer already held, or asks the manager for one and keeps it, so both phases work on
// the same timer. Callers have to handle nullptr.
Timer* AutoStartPanelControl::CurrentTimer() {
    if (Timer* made = currentTimer_.Get()) return made;
    TimerManager* timers = TimerManager::ExistingInstance();
    if (timers == nullptr) return nullptr;
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    currentTimer_ = &timer;
    return &timer;
}

void AutoStartPanelControl::Show() {
    // The cancel handler is set before the countdown, so a cancel from the server also counts
    // while the numbers still run. Dropping the old handle keeps a second Show() from leaving two
    // handlers.
    Drop(cancelGame_);
    cancelGame_ = Listen(RequestManager::OnCancelGame, [this] { CancelGame(); });
    PanelControl::Show();
    // Written as a negation so that a NaN delay, for which every comparison is false, also skips
    // the countdown.
    if (!(delay_ > 0.0f)) {
        Console::Error("AutoStartPanelControl", "Show()", "countdown of", delay_,
                       "seconds cannot run; it ends at once");
        RequestStart();
        return;
    }
    Timer* timer = CurrentTimer();
    if (timer == nullptr) {
        Console::Error("AutoStartPanelControl", "Show()", "no timer manager in the scene; the countdown ends at once");
        RequestStart();
        return;
    }
    Drop(timeOut_);
    Drop(remaining_);
    timer->StartTimer(delay_);
    timeOut_ = Listen(timer->OnTimeOutTick, [this](Timer& ended) { InitRunGame(ended); });
    remaining_ = Listen(timer->OnTimeOutTickRemainingTime, [this](float seconds) { RemainingTime(seconds); });
}

// Leaves the timer and the server handlers alone; CancelGame() and ConnectionFailed() therefore
// call StopWaiting() before it, and Reset() stops the timer itself.
void AutoStartPanelControl::Hide() {
    PanelControl::Hide();
    Drop(hideOnStart_);
}

void AutoStartPanelControl::Reset() {
    Hide();
    if (Timer* timer = currentTimer_.Get()) {
        timer->StopTimer();
        timer->ResetTimer();
    }
}

void AutoStartPanelControl::RemainingTime(float seconds) {
    // Cutting off the fraction and adding one counts the second in progress: 2.4 shows "3" and 0.4
    // shows "1". Negative time is raised to 0, so the label does not fall below "1".
    const float left = std::max(0.0f, seconds);
    const std::string shown = std::to_string(static_cast<int>(left) + 1);
    // Ticks can come more often than the number changes, so only a new number is logged.
    if (const ui::Label* label = counter_.Get(); label != nullptr && label->Text() != shown) {
        Console::Log("AutoStartPanelControl", "RemainingTime()", "countdown", shown);
    }
    SetCounter(shown);
}

void AutoStartPanelControl::InitRunGame(Timer& timer) {
    // Both countdown handlers must go before RequestStart() uses the timer again, or the wait for
    // the server would still write numbers over the waiting text and its end would land here.
    Drop(timeOut_);
    Drop(remaining_);
    timer.StopTimer();
    RequestStart();
}

void AutoStartPanelControl::RequestStart() {
    SetCounter(LocalizationExtentions::Localized(waitTiltKey_));
    if (NetworkConnection::IsServerAvaliable()) {
        if (const std::optional<std::int32_t> gameId = RequestManager::GameId()) {
            Drop(startGame_);
            // Listening starts before ReadyToStart(), so a start signalled during that call is not
            // missed. From here on IsWaitingForServer() is true.
            startGame_ = Listen(RequestManager::OnStartGame, [this] { StartGame(); });
            if (RequestManager* requests = RequestManager::Instance()) requests->ReadyToStart(*gameId);
            Console::Log("AutoStartPanelControl", "InitRunGame()", "ready for game", *gameId,
                         "; waiting for the server's start");
            // The server's start is awaited for a bounded time only.
            if (Timer* timer = CurrentTimer()) {
                // The countdown's timer is started again with the longer limit, and its end now
                // means that the server did not answer. Without a timer the wait has no limit.
                timer->StartTimer(StartGameTimeout());
                timeOut_ = Listen(timer->OnTimeOutTick, [this](Timer&) { WaitingTimedOut(); });
            }
        } else {
            Console::Warning("AutoStartPanelControl", "InitRunGame()", "no current game id; the game is cancelled");
            CancelGame();
        }
    } else {
        Console::Warning("AutoStartPanelControl", "InitRunGame()", "the game server is not reachable");
        ConnectionFailed();
    }
    Drop(hideOnStart_);
    hideOnStart_ = Listen(GameManager::OnStartGame, [this] { Hide(); });
}

// Ends either phase. It uses the timer only if one is held, rather than CurrentTimer(), which
// could make a new one just to stop it.
void AutoStartPanelControl::StopWaiting() {
    if (Timer* timer = currentTimer_.Get()) timer->StopTimer();
    Drop(timeOut_);
    Drop(remaining_);
    Drop(cancelGame_);
    Drop(startGame_);
}

void AutoStartPanelControl::CancelGame() {
    StopWaiting();
    if (CancelGameControl* cancel = cancelGameControl_.Get()) cancel->ShowCancelGame();
    Hide();
}

void AutoStartPanelControl::ConnectionFailed() {
    StopWaiting();
    // Unlike CancelGame(), this path also resets the game id held by RequestManager.
    RequestManager::ResetGameId();
    if (CancelGameControl* cancel = cancelGameControl_.Get()) cancel->ShowNetworkIsntAvaliable();
    Hide();
}

void AutoStartPanelControl::WaitingTimedOut() {
    Console::Warning("AutoStartPanelControl", "WaitingTimedOut()", "no start from the server within",
                     StartGameTimeout(), "seconds; the game counts as unreachable");
    ConnectionFailed();
}

// Does not hide the panel itself; the hideOnStart_ handler does that once GameManager::OnStartGame
// fires.
void AutoStartPanelControl::StartGame() {
    StopWaiting();
    Console::Log("AutoStartPanelControl", "StartGame()", "the server starts the game");
    GameManager* game = GameManager::ExistingInstance();
    if (game == nullptr) {
        Console::Error("AutoStartPanelControl", "StartGame()", "no game manager in the scene");
        return;
    }
    game->StartGame();
}

void AutoStartPanelControl::SetCounter(const std::string& text) {
    if (ui::Label* label = counter_.Get()) label->SetText(text);
}

}  // namespace tarnvale
