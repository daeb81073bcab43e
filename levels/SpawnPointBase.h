#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Math.h"
#include "units/Enemy.h"

namespace tarnvale {

// A marker where units enter the level. Each spot is drawn within the place
// range around the marker, put on the walk grid, and kept clear of an enemy
// already standing there when a few draws allow it.
class SpawnPointBase : public CachedComponent {
public:
    // Where and how a unit comes in: the record Enemy::Init takes.
    using Point = Enemy::SpawnPoint;

    // Fewer than this between a new unit and an enemy standing there is too close.
    static constexpr float kMinSpawnDistance = 1.5f;
    // Fresh draws before the spot is taken as it is.
    static constexpr int kSpawnPasses = 20;

    // How far along each ground axis spots are drawn, and the radius in which
    // standing enemies count.
    virtual float PlaceRange() = 0;
    Point SpawnPoint();

    // The point moved onto the world grid: the centre of its cell's walkable
    // neighbour, or of the cell itself; unchanged off the grid.
    static engine::Vector3 GetPointOnGrid(const engine::Vector3& point);

protected:
    SpawnPointBase() = default;
};

}  // namespace tarnvale
