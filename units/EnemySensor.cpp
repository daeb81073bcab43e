/*
 * Refills the sensor's one target list from SensorsManager, then drops the persons it cannot see.
 */
#include "units/EnemySensor.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/SensorsManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnemySensor::Settings, sensorName, mask, range, lineOfSightObstacleMask)
TARNVALE_REGISTER_COMPONENT(EnemySensor);

const std::vector<engine::Ref<GamePerson>>& EnemySensor::Check(PersonType personType) {
    if (InvisibleMode() && (Contains(personType, PersonType::Hero) || Contains(personType, PersonType::Ally))) {
        return persons_;
    }
    // Filtering runs only when the lookup returns true. The caller gets a reference to the kept
    // list, so a later check can change it.
    if (SensorsManager::GetTargetsForEnemy(Center(), Range(), persons_, personType)) DropUnseenPersons();
    return persons_;
}

}  // namespace tarnvale
