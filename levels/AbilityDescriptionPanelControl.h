#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class AbilityBase;

namespace ui {
class Label;
}

// The small panel a long press on an ability button shows: the ability's
// name, its parameter lines and its description, all localised.
class AbilityDescriptionPanelControl final : public PanelControl {
public:
    static constexpr float SHOW_DURATION = 2.0f;

    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Label> nameLbl;
        engine::Ref<ui::Label> shortInfoLbl;
        engine::Ref<ui::Label> descriptionLbl;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    void ShowDescription(AbilityBase& ability);

    ui::Label* NameLbl() const { return settings_.nameLbl.Get(); }
    ui::Label* ShortInfoLbl() const { return settings_.shortInfoLbl.Get(); }
    ui::Label* DescriptionLbl() const { return settings_.descriptionLbl.Get(); }

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(AbilityDescriptionPanelControl::Settings);

}  // namespace tarnvale
