#pragma once

#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class IDisplayedEffect;

// The strip of the hero's active effects on the HUD (and in the talent tree).
class DisplayedEffectsPanelControl final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::Grid> grid;
        engine::TemplateRef itemTemplate;
        engine::Ref<ui::ScrollView> scrollController;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // One row per active effect, in order.
    void UpdatePanel(const std::vector<IDisplayedEffect*>& effects);

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(DisplayedEffectsPanelControl::Settings);

}  // namespace tarnvale
