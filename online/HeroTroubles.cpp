/*
 * Registers the four hero troubles as components, lists their settings fields for JSON and copies
 * configured coefficients into the objects. The getters in the header then read those copies.
 */
#include "online/HeroTroubles.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

// Each entry names the base settings type and the fields added to it. A coefficient added to a
// Settings struct has to be listed here too, or JSON won't carry it.
TARNVALE_UI_EXTENDED_SETTINGS(HeroGeneralTrouble::Settings, HeroTroubleBase::Settings, strengthCoef, agilityCoef,
                              intelligenceCoef)
TARNVALE_UI_EXTENDED_SETTINGS(HeroMoveSpeedTrouble::Settings, HeroTroubleBase::Settings, moveSpeedCoef)
TARNVALE_UI_EXTENDED_SETTINGS(HeroPhysicsResistTrouble::Settings, HeroTroubleBase::Settings, physicsResistCoef)
TARNVALE_UI_EXTENDED_SETTINGS(HeroDamageTrouble::Settings, HeroTroubleBase::Settings, damageCoef)
TARNVALE_REGISTER_COMPONENT(HeroGeneralTrouble);
TARNVALE_REGISTER_COMPONENT(HeroMoveSpeedTrouble);
TARNVALE_REGISTER_COMPONENT(HeroPhysicsResistTrouble);
TARNVALE_REGISTER_COMPONENT(HeroDamageTrouble);

void HeroGeneralTrouble::Configure(const Settings& settings) {
    // The qualified name matters: a plain Configure(settings) would pick this same method and
    // recurse without end.
    HeroTroubleBase::Configure(settings);
    strengthCoef_ = settings.strengthCoef;
    agilityCoef_ = settings.agilityCoef;
    intelligenceCoef_ = settings.intelligenceCoef;
}

void HeroMoveSpeedTrouble::Configure(const Settings& settings) {
    HeroTroubleBase::Configure(settings);
    moveSpeedCoef_ = settings.moveSpeedCoef;
}

void HeroPhysicsResistTrouble::Configure(const Settings& settings) {
    HeroTroubleBase::Configure(settings);
    // Kept by value, so later edits to the caller's settings have no effect until Configure runs
    // again.
    physicsResistCoef_ = settings.physicsResistCoef;
}

void HeroDamageTrouble::Configure(const Settings& settings) {
    HeroTroubleBase::Configure(settings);
    damageCoef_ = settings.damageCoef;
}

}  // namespace tarnvale
