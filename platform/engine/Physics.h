#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"

namespace tarnvale::engine {

class Collider;

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};  // unit length
    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

// A ray's meeting with a collider. The collider pointer is for the caller's
// frame only; keep a Ref to hold on to it.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
};

// Queries against the colliders that are on (enabled, on an active object),
// seen where their transforms are now. Layer masks have one bit per layer;
// triggers are hit like any other collider. Results come in a fixed order:
// nearest first, and among equals (and for overlaps) in the order the
// colliders first joined the world.
class Physics {
public:
    static constexpr int kAllLayers = -1;
    // What "unlimited" reaches: far beyond any level.
    static constexpr float kRayReach = 10000.0f;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // The first collider the ray meets within `maxDistance`; a zero
    // direction or a negative distance is logged and meets nothing.
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = kUnlimited, int layerMask = kAllLayers);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                             int layerMask = kAllLayers);
    // Every collider the ray meets, nearest first (one hit per collider).
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kUnlimited, int layerMask = kAllLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited,
                                              int layerMask = kAllLayers);
    // Every collider touching or inside the sphere (touching counts), once
    // per collider: an object with two colliders is listed twice.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers);

    // How many pairs touched on the last physics step (for tests and tools).
    static int TouchingPairCount();
};

}  // namespace tarnvale::engine
