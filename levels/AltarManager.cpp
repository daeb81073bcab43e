#include "levels/AltarManager.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AltarManager);

}  // namespace tarnvale
