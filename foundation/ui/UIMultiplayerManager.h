#pragma once

#include "foundation/tools/CachedComponent.h"

namespace tarnvale {

// The multiplayer scene's screen manager: it does nothing of its own.
class UIMultiplayerManager final : public CachedComponent {};

}  // namespace tarnvale
