#pragma once

#include <nlohmann/json_fwd.hpp>

#include "levels/DisplayedEffectsPanelItem.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The in-level talent tree's effect row: the effect's icon and name.
class TalentTreeDisplayedEffectsPanelItem final : public DisplayedEffectsPanelItem {
public:
    struct Settings {
        engine::Ref<ui::Sprite> iconSprt;
        engine::Ref<ui::Label> nameLbl;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Init(IDisplayedEffect& targetEffect) override;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(TalentTreeDisplayedEffectsPanelItem::Settings);

}  // namespace tarnvale
