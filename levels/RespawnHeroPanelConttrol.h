#pragma once

#include "foundation/tools/CachedComponent.h"

namespace tarnvale {

// Marks the respawn panel's object in the scene; it does nothing of its own.
class RespawnHeroPanelConttrol final : public CachedComponent {};

}  // namespace tarnvale
