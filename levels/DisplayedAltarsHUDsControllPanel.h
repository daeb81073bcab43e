#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// One health bar per altar of the level, rebuilt whenever an altar is added.
class DisplayedAltarsHUDsControllPanel final : public engine::Component {
public:
    struct Settings {
        engine::Ref<ui::Grid> grid;
        engine::TemplateRef itemTemplate;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(DisplayedAltarsHUDsControllPanel::Settings);

}  // namespace tarnvale
