#include "online/MultiplayerAbilityDescriptionPanelControl.h"

#include <nlohmann/json.hpp>

#include "online/MultiplayerAbilityBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(MultiplayerAbilityDescriptionPanelControl::Settings, PanelControl::Settings, nameLbl,
                              shortInfoLbl, descriptionLbl)
TARNVALE_REGISTER_COMPONENT(MultiplayerAbilityDescriptionPanelControl);

void MultiplayerAbilityDescriptionPanelControl::ShowDescription(const MultiplayerAbilityBase& ability) {
    // The ability's texts come localised from its keys.
    if (ui::Label* label = NameLbl()) label->SetText(ability.Name());
    if (ui::Label* label = ShortInfoLbl()) label->SetText(ability.ShortInfo());
    if (ui::Label* label = DescriptionLbl()) label->SetText(ability.Description());
    Show();
}

}  // namespace tarnvale
