#pragma once

#include <span>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class AltarHero;
class DisplayedAltarsHUDs;

namespace ui {
class Grid;
}

// One health bar per altar of the level, in the altar registry's order,
// rebuilt whenever an altar is added.
class DisplayedAltarsHUDsControllPanel final : public engine::Component {
public:
    struct Settings {
        engine::Ref<ui::Grid> grid;
        // A template whose root carries a DisplayedAltarsHUDs.
        engine::TemplateRef itemTemplate;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Altar_OnUpdate();
    void UpdatePanel(std::span<const engine::Ref<AltarHero>> altars);

    const std::vector<engine::Ref<DisplayedAltarsHUDs>>& Items() const { return items_; }
    bool RefreshPanel() const { return refreshPanel_; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override { items_.clear(); }

private:
    Settings settings_;
    std::vector<engine::Ref<DisplayedAltarsHUDs>> items_;
    bool refreshPanel_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(DisplayedAltarsHUDsControllPanel::Settings);

}  // namespace tarnvale
