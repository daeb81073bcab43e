#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace tarnvale {

class GamePerson;

// One damage order from the hero for every live enemy within a radius of a
// point; the orders are applied in the damage queue's late pass.
class AreaStrike {
public:
    // The live ones of `enemies` whose distance from the centre is at most
    // the radius, in the list's order.
    static std::vector<GamePerson*> EnemiesInRange(const std::vector<GamePerson*>& enemies,
                                                   const engine::Vector3& centre, float radius);
    // Queues the orders and returns how many; `leftOut` (the unit a shot hit) is never struck.
    static int Strike(GamePerson& hero, const std::vector<GamePerson*>& enemies, const engine::Vector3& centre,
                      float radius, float amount, const GamePerson* leftOut = nullptr);

    // The level's live enemies within the radius, as the enemy manager lists
    // them; none without an enemy manager.
    static std::vector<GamePerson*> EnemiesAround(const engine::Vector3& centre, float radius);
    // Strike over the level's enemies.
    static int StrikeAround(GamePerson& hero, const engine::Vector3& centre, float radius, float amount,
                            const GamePerson* leftOut = nullptr);
};

}  // namespace tarnvale
