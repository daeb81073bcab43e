/*
 * Registers the fixed person and picks its movement target by list order alone.
 */
#include "units/StationaryGamePerson.h"

#include "units/GamePersonSettingsJson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(StationaryGamePerson);

GamePerson* StationaryGamePerson::GetMovementTarget(const Targets& targets) {
    return targets.empty() ? nullptr : targets.front().Get();
}

}  // namespace tarnvale
