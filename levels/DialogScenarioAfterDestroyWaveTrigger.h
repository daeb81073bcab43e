#pragma once

#include "platform/engine/Event.h"

namespace tarnvale {

// The dialog that follows the fall of a wave's group. For now only the event
// it ends with: the number of the fireplace group to show on the map. The
// dialog itself comes with the level's dialogs.
class DialogScenarioAfterDestroyWaveTrigger {
public:
    static inline engine::StaticEvent<void(int)> OnCreateFireplaceMinimap;
};

}  // namespace tarnvale
