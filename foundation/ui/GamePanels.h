#pragma once

#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// One set of a level's panels: the game, pause and end-of-game panels.
class GamePanels final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<PanelControl> pausePanel;
        engine::Ref<PanelControl> gamePanel;
        engine::Ref<PanelControl> endGamePanel;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    PanelControl* PausePanel() const { return settings_.pausePanel.Get(); }
    // A mode's scene may put its own pause panel in the slot.
    void SetPausePanel(PanelControl* panel) { settings_.pausePanel = engine::Ref<PanelControl>(panel); }
    PanelControl* GamePanel() const { return settings_.gamePanel.Get(); }
    PanelControl* EndGamePanel() const { return settings_.endGamePanel.Get(); }
    // Pause, game, end of game.
    std::vector<PanelControl*> AllPanels() const { return {PausePanel(), GamePanel(), EndGamePanel()}; }

private:
    Settings settings_;
};

}  // namespace tarnvale
