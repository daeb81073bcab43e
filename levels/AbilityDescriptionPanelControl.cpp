/*
 * Registers the long-press panel, lists the label fields its settings add to those of
 * PanelControl, and hands the ability to the inherited ShowInfo, which does the actual display.
 */
#include "levels/AbilityDescriptionPanelControl.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilityBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

// The description panels of both modes read these fields.
TARNVALE_UI_EXTENDED_SETTINGS(DescriptionPanelBase::Settings, PanelControl::Settings, nameLbl, shortInfoLbl,
                              descriptionLbl)
TARNVALE_REGISTER_COMPONENT(AbilityDescriptionPanelControl);

void AbilityDescriptionPanelControl::ShowDescription(AbilityBase& ability) { ShowInfo(ability); }

}  // namespace tarnvale
