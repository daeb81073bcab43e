/*
 * Stores the talent tree panel's widget references after handing the same settings to
 * PanelControl, which takes its own part of them, and leaves showing and hiding to that base.
 */
#include "screens/things/TalentTreeThingDescriptionControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/TransformTweening.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(TalentTreeThingDescriptionControl::Settings, hideAtStart, rootMoveTween, nameTitle,
                     descriptionTitle, shortInfo, currentTarget)
TARNVALE_REGISTER_COMPONENT(TalentTreeThingDescriptionControl);

void TalentTreeThingDescriptionControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

}  // namespace tarnvale
