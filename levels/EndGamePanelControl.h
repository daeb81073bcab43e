#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class EndGamePanel;

// The end of an adventure level: the win side or the lose side by the game's result.
class EndGamePanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<EndGamePanel> losePanel;
        engine::Ref<EndGamePanel> winPanel;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    bool IsVisible() override;
    // Only once the game is over.
    void Show() override;
    void Hide() override;

    EndGamePanel* LosePanel() const { return settings_.losePanel.Get(); }
    EndGamePanel* WinPanel() const { return settings_.winPanel.Get(); }

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(EndGamePanelControl::Settings);

}  // namespace tarnvale
