/*
 * Builds the slowdown effect for a hit from the configured duration and strengths, and reads the
 * settings from JSON.
 */
#include "units/Dragon.h"

#include "abilities/StatusEffects.h"
#include "units/EnemySettingsJson.h"

namespace tarnvale {

// The field names are the JSON keys; a missing key keeps its default from Settings.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Dragon::Settings, TARNVALE_ENEMY_SETTINGS_FIELDS, attackSpeedSlowdown,
                                                movementSlowdown, slowdownChance, slowdownDuration)
TARNVALE_REGISTER_COMPONENT(Dragon);

std::shared_ptr<EffectBase> Dragon::MakeHitEffect() const {
    return StatusEffects::DragonSlowdown(slowdownDuration_, attackSpeedSlowdown_, movementSlowdown_);
}

}  // namespace tarnvale
