#include "levels/HeroIconHUDcontrol.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(HeroIconHUDcontrol::Settings, expPrg, healthPrg, manaPrg, heroIcon, upgradeBar, levelLbl)
TARNVALE_REGISTER_COMPONENT(HeroIconHUDcontrol);

}  // namespace tarnvale
