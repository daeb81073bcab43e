/*
 * Shows the outcome of a finished match and moves the profile from its old rank values to the new
 * ones. Show reads the result, compares it with what PlayersManager still holds, fills the labels
 * and starts the routines. The order counts: the old rank and the old share are read before
 * anything new is written. Show stores the rank itself, the bar routine stores the share once it
 * ends, and Hide stops whatever is still running.
 */
#include "online/WinMultiplayerGamePanelConrol.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "online/MultiplayerModeManager.h"
#include "online/ResultMultiplaerGamePanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(WinMultiplayerGamePanelConrol::Settings, PanelControl::Settings, cancelBtn, newRankEffect,
                              rankLbl, newRankLbl, rankPrg, winsCountLbl)
TARNVALE_REGISTER_COMPONENT(WinMultiplayerGamePanelConrol);

void WinMultiplayerGamePanelConrol::Init() {
    if (ui::Button* cancel = settings_.cancelBtn.Get()) {
        // Clearing first keeps a second Init from stacking another handler, so one click opens the
        // menu once.
        cancel->OnClick().Clear();
        Listen(cancel->OnClick(), [] { ResultMultiplaerGamePanel::OpenMenu(); });
    }
}

void WinMultiplayerGamePanelConrol::Show() {
    PanelControl::Show();
    const MultiplayerModeManager* mode = MultiplayerModeManager::ExistingInstance();
    // With no finished result the panel still opens, but nothing below runs and the profile keeps
    // its values.
    if (mode == nullptr || !mode->EndGameResult().has_value()) return;
    const InProtoYouAreWin result = *mode->EndGameResult();
    // Must come before SetMultiplayerRank below; after it the two ranks would be equal and no
    // rank-up would show.
    const bool newRank = PlayersManager::MultiplayerRank() < result.currentMultiplayerRank;
    if (engine::GameObject* caption = settings_.newRankLbl.Get()) caption->SetActive(newRank);
    if (newRank) StartRoutine(EffectNewRank(result.currentMultiplayerRank));
    // The profile holds the share still missing while the bar shows the share done: 0.4 missing
    // before and 0.25 now runs it from 0.6 to 0.75.
    StartRoutine(EffectRankProgress(1 - PlayersManager::MultiplayerPercentToNextRank(), 1 - result.percentToNextRank,
                                    result.percentToNextRank));
    SetRankLabel(result.currentMultiplayerRank);
    const PlayersManager* players = PlayersManager::ExistingInstance();
    const int wins = players != nullptr ? players->MultiplayerModeGamesWinned() : 0;
    if (ui::Label* count = settings_.winsCountLbl.Get()) count->SetText(std::to_string(wins));
    PlayersManager::SetMultiplayerRankRatePercent(result.rankRatePercent);
    PlayersManager::SetMultiplayerRank(result.currentMultiplayerRank);
    Console::Log("WinMultiplayerGamePanelConrol", "Show()", "the win panel: rank", result.currentMultiplayerRank,
                 newRank ? "(a new rank)," : "(the same rank),", wins, "wins");
}

void WinMultiplayerGamePanelConrol::Hide() {
    PanelControl::Hide();
    StopAllRoutines();
}

engine::Routine WinMultiplayerGamePanelConrol::EffectNewRank(int newRank) {
    SetRankLabel(PlayersManager::MultiplayerRank());
    if (TweensPlayer* effect = settings_.newRankEffect.Get()) effect->PlayForward();
    co_await engine::WaitSeconds{kNewRankSeconds};
    PlayersManager::SetMultiplayerRank(newRank);
    SetRankLabel(PlayersManager::MultiplayerRank());
}

engine::Routine WinMultiplayerGamePanelConrol::EffectRankProgress(float before, float after, float percentToNextRank) {
    if (before > after) before = 0;  // a rank-up: the bar starts over
    const float frame = engine::Time::DeltaTime() > 0 ? engine::Time::DeltaTime() : kFallbackFrameSeconds;
    // The step for one frame. With a frame of 0.25 s and a run from 0 to 0.8, delta is 0.2 and
    // count is 4. The frame length is read once, so the run takes about a second only while later
    // frames keep that length.
    const float delta = (after - before) * frame;
    const int count = static_cast<int>(1 / frame);
    for (int i = 0; i < count; ++i) {
        if (ui::ProgressBar* bar = settings_.rankPrg.Get()) bar->SetValue(before + static_cast<float>(i) * delta);
        co_await engine::NextFrame{};
    }
    PlayersManager::SetMultiplayerPercentToNextRank(percentToNextRank);
    Console::Log("WinMultiplayerGamePanelConrol", "EffectRankProgress()", "the rank bar ran from", before, "to",
                 before + static_cast<float>(count - 1) * delta);
}

void WinMultiplayerGamePanelConrol::SetRankLabel(int rank) {
    if (ui::Label* label = settings_.rankLbl.Get()) label->SetText(std::to_string(rank));
}

}  // namespace tarnvale
