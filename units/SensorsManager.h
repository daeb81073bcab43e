#pragma once

#include <vector>

#include "combat/PersonType.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class GamePerson;

// The registry side of perception: enemies look for heroes, allies and
// altars through the level's managers, the hero for enemies, without a
// physics query. The queries are class-level: they ask the managers.
class SensorsManager final : public SingletonComponent<SensorsManager> {
public:
    // Refills targets with the living heroes, then the living allies, then
    // the altars (dead or not) in range, as far as the request names them.
    [[nodiscard]] static bool GetTargetsForEnemy(const engine::Vector3& position, float range,
                                                 std::vector<engine::Ref<GamePerson>>& targets, PersonType request);
    // Refills targets with the living enemies in range, in the order they came into play.
    [[nodiscard]] static bool GetTargetsForHero(const engine::Vector3& position, float range,
                                                std::vector<engine::Ref<GamePerson>>& targets);
};

}  // namespace tarnvale
