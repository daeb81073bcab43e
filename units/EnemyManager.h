#pragma once

#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "units/PersonRegistry.h"

namespace tarnvale {

class GamePerson;

// The enemies in play on a level. For now only the registry and its range
// query: waves, costs, pooling and selection markers come with the enemies.
class EnemyManager final : public SingletonComponent<EnemyManager> {
public:
    // Listed by whoever brings an enemy into play, dropped when it leaves.
    void AddEnemyInGame(GamePerson& enemy) { (void)enemies_.Add(enemy); }
    void RemoveEnemyInGame(const GamePerson& enemy) { (void)enemies_.Remove(enemy); }
    const std::vector<engine::Ref<GamePerson>>& EnemiesInGame() const { return enemies_.Persons(); }

    // The living enemies within range (inclusive), in the order they came into play.
    std::vector<engine::Ref<GamePerson>> GetEnemiesInRange(const engine::Vector3& point, float range) const {
        return enemies_.InRange(point, range, true);
    }

private:
    PersonRegistry enemies_;
};

}  // namespace tarnvale
