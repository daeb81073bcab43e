#include "online/CooperativePausePanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

// The same component under the cooperative scene's name.
[[maybe_unused]] static const bool tarnvale_registered_CooperativePausePanelControl =
    engine::ComponentRegistry::Add<CooperativePausePanelControl>("CooperativePausePanelControl");

}  // namespace tarnvale
