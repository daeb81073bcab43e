#pragma once

namespace tarnvale {

// The names under which units and their casts keep values in a behaviour
// tree's memory. The tree assets name the same cells, so these are data:
// one list, never a file-local copy.
namespace TreeMemoryKeys {

inline constexpr const char* kFullControl = "fullControl";
inline constexpr const char* kIsWasAttacked = "isWasAttacked";
inline constexpr const char* kPointOfAttack = "PointOfAttack";
inline constexpr const char* kEnemyRoute = "EnemyRoute";
inline constexpr const char* kNextRoutePointIndex = "nextRoutePointIndex";
inline constexpr const char* kPointOfMovement = "pointOfMovement";
inline constexpr const char* kAimOfPersecution = "aimOfPersecution";
inline constexpr const char* kAimOfAttack = "aimOfAttack";
inline constexpr const char* kVisibleArea = "VisibleArea";
inline constexpr const char* kAttackArea = "AttackArea";

}  // namespace TreeMemoryKeys

}  // namespace tarnvale
