#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

// The player-against-player win: the rank the server gave, a caption and an
// effect on a rank-up, and the bar towards the next rank running for about a
// second. The server's values are stored in the profile as the bar ends; a
// panel hidden early leaves the share it had not written yet.
class WinMultiplayerGamePanelConrol final : public PanelControl {
public:
    // The bar's frame when the clock gives none: a zero frame must not divide.
    static constexpr float kFallbackFrameSeconds = 1.0f / 60.0f;
    static constexpr float kNewRankSeconds = 0.5f;

    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> cancelBtn;
        engine::Ref<TweensPlayer> newRankEffect;
        engine::Ref<ui::Label> rankLbl;
        engine::Ref<engine::GameObject> newRankLbl;
        engine::Ref<ui::ProgressBar> rankPrg;
        engine::Ref<ui::Label> winsCountLbl;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    void Init() override;
    void Show() override;
    void Hide() override;

private:
    engine::Routine EffectNewRank(int newRank);
    engine::Routine EffectRankProgress(float before, float after, float percentToNextRank);
    void SetRankLabel(int rank);

    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(WinMultiplayerGamePanelConrol::Settings);

}  // namespace tarnvale
