#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace tarnvale {

class GamePerson;

// An enemy's death as the rest of the game hears it, with the enemy's kind
// name (its template's type). Raised by the enemy manager when one of its
// enemies dies.
struct EnemyLifeEvents {
    static inline engine::StaticEvent<void(GamePerson&, const std::string&)> OnEnemyKilled;
};

}  // namespace tarnvale
