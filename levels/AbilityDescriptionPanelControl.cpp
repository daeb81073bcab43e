#include "levels/AbilityDescriptionPanelControl.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilityBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AbilityDescriptionPanelControl::Settings, PanelControl::Settings, nameLbl, shortInfoLbl,
                              descriptionLbl)
TARNVALE_REGISTER_COMPONENT(AbilityDescriptionPanelControl);

void AbilityDescriptionPanelControl::ShowDescription(AbilityBase& ability) {
    if (ui::Label* label = NameLbl()) label->SetText(ability.Name());
    if (ui::Label* label = ShortInfoLbl()) label->SetText(ability.ShortInfo());
    if (ui::Label* label = DescriptionLbl()) label->SetText(ability.Description());
    Show();
}

}  // namespace tarnvale
