#include "units/EnemyManager.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(EnemyManager);

}  // namespace tarnvale
