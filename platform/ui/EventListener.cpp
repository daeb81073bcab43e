#include "platform/ui/EventListener.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale::ui {

TARNVALE_REGISTER_COMPONENT(EventListener);

}  // namespace tarnvale::ui
