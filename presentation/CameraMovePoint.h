#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// Marks an object as a point of the camera's flight over a level when it
// opens: the point gives the flight its position and rotation.
class CameraMovePoint final : public CachedComponent {
public:
    engine::Event<void(CameraMovePoint&)> OnSetPosition;
};

}  // namespace tarnvale
