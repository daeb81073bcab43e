#include "levels/RespawnHeroManager.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(RespawnHeroManager);

}  // namespace tarnvale
