#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// The countdown before a wave: "3", "2", "1", "GO!".
class WavesInfoPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Label> secondsLbl;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    // The countdown text the last second shows.
    static constexpr const char* kGoText = "GO!";
    // Longer waits than this are not counted down.
    static constexpr int kCountdownSeconds = 3;

    using PanelControl::Show;
    // Shows the seconds to start from and follows the waves' countdown from
    // now on; a scene may bind it.
    void Show(float startSeconds);
    void UpdateTimeToNextWave(int time);

private:
    Settings settings_;
    engine::ListenHandle nextWave_;
};

TARNVALE_UI_DECLARE_SETTINGS(WavesInfoPanelControl::Settings);

}  // namespace tarnvale
