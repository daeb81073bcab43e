#include "units/Yeti.h"

#include "abilities/ControlEffects.h"
#include "units/EnemySettingsJson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Yeti::Settings, TARNVALE_ENEMY_SETTINGS_FIELDS, stunChance,
                                                stunDuration)
TARNVALE_REGISTER_COMPONENT(Yeti);

std::shared_ptr<EffectBase> Yeti::MakeHitEffect() const { return std::make_shared<EffectStun>(stunDuration_); }

}  // namespace tarnvale
