/*
 * Registers the component with its JSON settings, where a missing key keeps its default, and
 * builds the stun its hits can carry.
 */
#include "units/Yeti.h"

#include "abilities/StatusEffects.h"
#include "units/EnemySettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Yeti::Settings, TARNVALE_ENEMY_SETTINGS_FIELDS, stunChance,
                                                stunDuration)
TARNVALE_REGISTER_COMPONENT(Yeti);

std::shared_ptr<EffectBase> Yeti::MakeHitEffect() const { return StatusEffects::Stun(stunDuration_); }

}  // namespace tarnvale
