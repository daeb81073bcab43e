#include "online/ChatMessagesPanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ChatMessagesPanelControl);

}  // namespace tarnvale
