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
        engine::Ref<PanelControl> losePanel;
        engine::Ref<PanelControl> winPanel;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    bool IsVisible() override;
    // Only once the game is over.
    void Show() override;
    void Hide() override;

    // The adventure's panels in the two slots; nullptr for another kind.
    EndGamePanel* LosePanel() const;
    EndGamePanel* WinPanel() const;
    // Whatever panel fills each slot: a mode's scene may put its own there.
    PanelControl* LoseSlot() const { return settings_.losePanel.Get(); }
    PanelControl* WinSlot() const { return settings_.winPanel.Get(); }
    void SetLosePanel(PanelControl* panel) { settings_.losePanel = engine::Ref<PanelControl>(panel); }
    void SetWinPanel(PanelControl* panel) { settings_.winPanel = engine::Ref<PanelControl>(panel); }

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(EndGamePanelControl::Settings);

}  // namespace tarnvale
