/*
 * Registers the camera point component, which has no other code here.
 */
#include "presentation/CameraMovePoint.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(CameraMovePoint);

}  // namespace tarnvale
