#pragma once

#include "foundation/tools/CachedComponent.h"

namespace tarnvale {

class Damage;

// A training dummy's marker: it takes hits and does nothing with them.
class Trainer final : public CachedComponent {
public:
    void TakeDamage(const Damage& /*damage*/) {}
};

}  // namespace tarnvale
