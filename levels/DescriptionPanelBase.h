#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/IInfo.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// What the ability description panels share: the name, the short text and
// the description of whatever they describe, each on its own label, and the
// panel shown once they are filled.
class DescriptionPanelBase : public PanelControl {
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

    ui::Label* NameLbl() const { return settings_.nameLbl.Get(); }
    ui::Label* ShortInfoLbl() const { return settings_.shortInfoLbl.Get(); }
    ui::Label* DescriptionLbl() const { return settings_.descriptionLbl.Get(); }

protected:
    // The texts come localised from the described thing's keys.
    void ShowInfo(const IInfo& info) {
        if (ui::Label* label = NameLbl()) label->SetText(info.Name());
        if (ui::Label* label = ShortInfoLbl()) label->SetText(info.ShortInfo());
        if (ui::Label* label = DescriptionLbl()) label->SetText(info.Description());
        Show();
    }

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(DescriptionPanelBase::Settings);

}  // namespace tarnvale
