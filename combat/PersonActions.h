#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class GamePerson;

// The operations a behaviour tree calls on its unit. The game person carries
// them; a tree reaches them through the person on the mind's object.
class PersonActions {
public:
    using Targets = std::vector<engine::Ref<GamePerson>>;

    virtual ~PersonActions() = default;

    virtual float MoveSpeed() const = 0;
    // Starts a movement; returns the destination the unit actually took.
    virtual engine::Vector3 MoveTo(const engine::Vector3& point, float speed) = 0;
    virtual void StopMovement() = 0;
    // The unit's pick from a list: the first live one by default, kinds choose otherwise.
    virtual GamePerson* GetMovementTarget(const Targets& targets) = 0;
    virtual GamePerson* GetAttackTarget(const Targets& targets) = 0;
    // False when the unit refuses the target.
    [[nodiscard]] virtual bool SetAttackTarget(GamePerson* target) = 0;
    // Enemies chase at their own speed, not the chaser's.
    [[nodiscard]] virtual bool IsEnemy() const { return false; }
};

}  // namespace tarnvale
