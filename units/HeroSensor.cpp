/*
 * Refills one list on each check: SensorsManager gathers the targets around the centre, then the
 * inherited sight test drops those out of view.
 */
#include "units/HeroSensor.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/SensorsManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroSensor::Settings, sensorName, mask, range, lineOfSightObstacleMask)
TARNVALE_REGISTER_COMPONENT(HeroSensor);

const std::vector<engine::Ref<GamePerson>>& HeroSensor::Check(PersonType /*personType*/) {
    // Callers get a reference to this list, so the next check changes an earlier result.
    persons_.clear();
    if (SensorsManager::GetTargetsForHero(Center(), Range(), persons_)) DropUnseenPersons();
    return persons_;
}

}  // namespace tarnvale
