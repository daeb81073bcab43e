#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class MultiplayerAbilityButton;
class MultiplayerAbilityDescriptionPanelControl;

// The row of multiplayer ability buttons: wires each button once, uses the
// ability on a tap and moves the one description panel to the button held.
class MultiplayerAbilitiesPanelControl final : public CachedComponent {
public:
    struct Settings {
        // In display order.
        std::vector<engine::Ref<MultiplayerAbilityButton>> abilites;
        engine::Ref<MultiplayerAbilityDescriptionPanelControl> description;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void OnClampButtonStarted(MultiplayerAbilityButton& button);
    void OnClampButtonEnded(MultiplayerAbilityButton& button);
    void OnClickedButton(MultiplayerAbilityButton& button);

    const std::vector<engine::Ref<MultiplayerAbilityButton>>& Abilites() const { return settings_.abilites; }
    MultiplayerAbilityDescriptionPanelControl* Description() const { return settings_.description.Get(); }

protected:
    void OnStart() override;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(MultiplayerAbilitiesPanelControl::Settings);

}  // namespace tarnvale
