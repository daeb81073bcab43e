#pragma once

#include "foundation/tools/CachedComponent.h"

namespace tarnvale {

// The ability bar: one button per active ability of the hero.
class AbilitiesPanelControl final : public CachedComponent {};

}  // namespace tarnvale
