#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class MultiplayerAbilityBase;

namespace ui {
class Label;
}

// What a long press on a multiplayer ability button shows beside it: the
// ability's name, summary and description, localised.
class MultiplayerAbilityDescriptionPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Label> nameLbl;
        engine::Ref<ui::Label> shortInfoLbl;
        engine::Ref<ui::Label> descriptionLbl;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    void ShowDescription(const MultiplayerAbilityBase& ability);

    ui::Label* NameLbl() const { return settings_.nameLbl.Get(); }
    ui::Label* ShortInfoLbl() const { return settings_.shortInfoLbl.Get(); }
    ui::Label* DescriptionLbl() const { return settings_.descriptionLbl.Get(); }

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(MultiplayerAbilityDescriptionPanelControl::Settings);

}  // namespace tarnvale
