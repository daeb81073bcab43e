#pragma once

#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// The activity-time counter. For now it only outlives scene switches;
// counting the player's activity comes with the game statistics.
class GlobalTimeStatisticManager final : public SingletonComponent<GlobalTimeStatisticManager> {
protected:
    void OnCreate() override;
};

}  // namespace tarnvale
