/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "screens/things/DragAndDropFilter.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(DragAndDropFilter);

}  // namespace tarnvale
