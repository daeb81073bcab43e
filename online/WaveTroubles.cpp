/*
 * Registers the four wave troubles and fills in their settings. Each Configure hands the shared
 * fields to WaveTroubleBase, which passes them on to TroubleBase, and then keeps its own
 * coefficient.
 */
#include "online/WaveTroubles.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(WaveSpawnTimeTrouble::Settings, WaveTroubleBase::Settings, spawnTimeCoef)
TARNVALE_UI_EXTENDED_SETTINGS(WaveAttackSpeedTrouble::Settings, WaveTroubleBase::Settings, attackSpeedCoef)
TARNVALE_UI_EXTENDED_SETTINGS(WaveHealthTrouble::Settings, WaveTroubleBase::Settings, healthCoef)
TARNVALE_UI_EXTENDED_SETTINGS(WaveDamageTrouble::Settings, WaveTroubleBase::Settings, damageCoef)
TARNVALE_REGISTER_COMPONENT(WaveSpawnTimeTrouble);
TARNVALE_REGISTER_COMPONENT(WaveAttackSpeedTrouble);
TARNVALE_REGISTER_COMPONENT(WaveHealthTrouble);
TARNVALE_REGISTER_COMPONENT(WaveDamageTrouble);

// Configure is not virtual: called through a WaveTroubleBase reference, it would set the shared
// fields and leave the coefficient as it was.
void WaveSpawnTimeTrouble::Configure(const Settings& settings) {
    WaveTroubleBase::Configure(settings);
    spawnTimeCoef_ = settings.spawnTimeCoef;
}

void WaveAttackSpeedTrouble::Configure(const Settings& settings) {
    WaveTroubleBase::Configure(settings);
    attackSpeedCoef_ = settings.attackSpeedCoef;
}

void WaveHealthTrouble::Configure(const Settings& settings) {
    WaveTroubleBase::Configure(settings);
    // Read at each GetMaxHealth call, so a new value counts from the next call on; the uses
    // already counted stay.
    healthCoef_ = settings.healthCoef;
}

void WaveDamageTrouble::Configure(const Settings& settings) {
    WaveTroubleBase::Configure(settings);
    damageCoef_ = settings.damageCoef;
}

}  // namespace tarnvale
