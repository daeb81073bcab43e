/*
 * Reads the class reference from JSON and destroys the component on its first enable; the flag
 * makes later enables do nothing.
 */
#include "profile/DefaultValues.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DefaultValues::Settings, preferences)
TARNVALE_REGISTER_COMPONENT(DefaultValues);

void DefaultValues::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    engine::Destroy(this);
}

}  // namespace tarnvale
