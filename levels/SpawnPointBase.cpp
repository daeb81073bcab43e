#include "levels/SpawnPointBase.h"

#include <cmath>
#include <vector>

#include "foundation/tools/Console.h"
#include "platform/engine/Random.h"
#include "platform/nav/Grid.h"
#include "platform/nav/Navigation.h"
#include "units/EnemyManager.h"
#include "units/GamePerson.h"

namespace tarnvale {

namespace {
// The shortest turn that takes one direction onto the other; none when either is nothing.
engine::Quaternion SpawnPointBaseTurn(const engine::Vector3& from, const engine::Vector3& to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < engine::kEpsilon || toLength < engine::kEpsilon) return engine::Quaternion(1, 0, 0, 0);
    const engine::Vector3 a = from / fromLength;
    const engine::Vector3 b = to / toLength;
    const float cosine = glm::dot(a, b);
    if (cosine < -1.0f + engine::kEpsilon) {
        // Opposite directions: half a turn about any axis across them.
        engine::Vector3 axis = glm::cross(engine::Vector3(1, 0, 0), a);
        if (glm::length(axis) < engine::kEpsilon) axis = glm::cross(engine::Vector3(0, 1, 0), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const engine::Vector3 axis = glm::cross(a, b);
    return glm::normalize(engine::MakeQuaternion(axis.x, axis.y, axis.z, 1.0f + cosine));
}
}  // namespace

engine::Vector3 SpawnPointBase::GetPointOnGrid(const engine::Vector3& point) {
    nav::Grid* grid = nav::Navigation::WorldGrid();
    if (grid == nullptr) return point;
    const std::optional<int> cell = grid->CellAt(point);
    if (!cell) return point;
    // Ground only: a unit standing on a cell (its obstacle) does not push the spot off the floor;
    // keeping clear of standing enemies is the spot choice's own business.
    if (grid->IsGroundWalkable(*cell, nav::kAllAttributes)) return grid->CellPosition(*cell);
    // The nearest walkable of the eight around it; the first in row order on a tie.
    const int width = grid->Width();
    const int x = *cell % width;
    const int z = *cell / width;
    std::optional<engine::Vector3> nearest;
    float nearestDistance = 0;
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int nz = z + dz;
            if (nx < 0 || nz < 0 || nx >= width || nz >= grid->Depth()) continue;
            const int neighbour = nz * width + nx;
            if (!grid->IsGroundWalkable(neighbour, nav::kAllAttributes)) continue;
            const engine::Vector3 centre = grid->CellPosition(neighbour);
            const float distance =
                glm::distance(engine::Vector3(centre.x, 0, centre.z), engine::Vector3(point.x, 0, point.z));
            if (!nearest || distance < nearestDistance) {
                nearest = centre;
                nearestDistance = distance;
            }
        }
    }
    return nearest.value_or(grid->CellPosition(*cell));
}

SpawnPointBase::Point SpawnPointBase::SpawnPoint() {
    const float reported = PlaceRange();
    const float r = std::isfinite(reported) ? std::fabs(reported) : 0.0f;
    const engine::Vector3 origin = Position();
    engine::Vector3 spot =
        GetPointOnGrid({origin.x + engine::Random::Range(-r, r), origin.y, origin.z + engine::Random::Range(-r, r)});
    std::vector<engine::Ref<GamePerson>> near;
    if (const EnemyManager* enemies = EnemyManager::ExistingInstance()) enemies->GetEnemiesInRange(origin, r, near);
    if (near.empty()) return Point{spot, Rotation()};
    for (int pass = 0; pass < kSpawnPasses; ++pass) {
        for (const engine::Ref<GamePerson>& held : near) {
            GamePerson* enemy = held.Get();
            if (enemy == nullptr) continue;
            const engine::Vector3 standing = enemy->GetTransform().Position();
            if (glm::distance(standing, spot) >= kMinSpawnDistance) {
                Console::DebugLog(GetGameObject().Name(), "Spawn at", spot.x, spot.y, spot.z);
                return Point{spot, SpawnPointBaseTurn(spot, standing)};
            }
            // Redrawn off the grid, at the first spot's height: the spot only has to clear the enemy.
            spot = {origin.x + engine::Random::Range(-r, r), spot.y, origin.z + engine::Random::Range(-r, r)};
            Console::DebugLog(GetGameObject().Name(), "Randomize spawn point", spot.x, spot.y, spot.z);
        }
    }
    return Point{spot, Rotation()};
}

}  // namespace tarnvale
