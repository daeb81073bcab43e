#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// Puts the multiplayer level's own screens in the level's slots once its
// panel set is made: the pause slot, and the win and lose sides of the
// end-of-game panel; the screens move under the panel set. A slot whose
// screen is missing keeps the level's own.
class MultiplayerScreensSlots final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<PanelControl> pausePanel;
        engine::Ref<PanelControl> winPanel;
        engine::Ref<PanelControl> losePanel;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

protected:
    void OnStart() override;

private:
    Settings settings_;
};

void to_json(nlohmann::json& j, const MultiplayerScreensSlots::Settings& settings);
void from_json(const nlohmann::json& j, MultiplayerScreensSlots::Settings& settings);

}  // namespace tarnvale
