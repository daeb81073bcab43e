/*
 * Forwards the clip messages "ShowArrow" and "HideArrow" as events that a listener can subscribe
 * to, after the base class has done its own setup.
 */
#include "units/CrowAnimation.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/HeroAnimationSettingsJson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(CrowAnimation);

void CrowAnimation::OnCreate() {
    HeroAnimation::OnCreate();
    AddMessageReceiver("ShowArrow", [this] { ActionExtension::SafeInvoke(OnShowArrowCall); });
    AddMessageReceiver("HideArrow", [this] { ActionExtension::SafeInvoke(OnHideArrowCall); });
}

}  // namespace tarnvale
