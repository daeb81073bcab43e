#pragma once

#include "units/Mage.h"

namespace tarnvale {

// The stats of a trap: a mage's (intelligence drives its damage, it reaches
// as far as its own range), while its health and mana are those of the trap
// unit (its health is the time it has left to work).
class TrapClass final : public Mage {};

}  // namespace tarnvale
