#include "social/NeedLoginFBControl.h"

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(NeedLoginFBControl);

}  // namespace tarnvale
