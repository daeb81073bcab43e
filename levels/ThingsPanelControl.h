#pragma once

#include "platform/engine/Component.h"

namespace tarnvale {

// The consumable buttons: one per carried stack of bottles or scrolls.
class ThingsPanelControl final : public engine::Component {};

}  // namespace tarnvale
