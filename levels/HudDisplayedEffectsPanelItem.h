/*
 * Adds an icon sprite to the general effect row; the effect itself and the row's visibility are
 * handled by inherited methods that Init calls.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "levels/DisplayedEffectsPanelItem.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Sprite;
}

// The HUD's effect row: the effect's icon.
class HudDisplayedEffectsPanelItem final : public DisplayedEffectsPanelItem {
public:
    struct Settings {
        engine::Ref<ui::Sprite> iconSprt;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Init(IDisplayedEffect& effect) override;

    // Can be null, so callers check it first, as Init does.
    ui::Sprite* IconSprite() const { return settings_.iconSprt.Get(); }

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(HudDisplayedEffectsPanelItem::Settings);

}  // namespace tarnvale
