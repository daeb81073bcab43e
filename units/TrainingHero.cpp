/*
 * Registers the training hero and names the fields its data may set.
 */
#include "units/TrainingHero.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/GamePersonSettingsJson.h"

namespace tarnvale {

// A key absent from the data keeps its default, so a model without heroType counts as Lion.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrainingHero::Settings, infoBarPivot, titleBarPivot,
                                                durationAttackAnimation, etalonMoveSpeed, shotTemplate, shotPivot,
                                                shadow, meshes, particles, heroType)
TARNVALE_REGISTER_COMPONENT(TrainingHero);

}  // namespace tarnvale
