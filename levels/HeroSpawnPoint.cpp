/*
 * Keeps one shared list of spawn points and answers spawn queries from it. A point joins the list
 * in OnCreate and leaves it in OnDestroy, so the list stands in creation order. That order decides
 * which start point is found, which point wins a tie and which one RemoveFirst takes. The list
 * holds references that can go dead, so the queries skip empty ones.
 */
#include "levels/HeroSpawnPoint.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

// A point whose data leaves out isStart is an ordinary one.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroSpawnPoint::Settings, isStart)
TARNVALE_REGISTER_COMPONENT(HeroSpawnPoint);

void HeroSpawnPoint::OnCreate() { points_.Get().emplace_back(this); }

float HeroSpawnPoint::PlaceRange() {
    // Looked up on first use: the collider may come after the point in the object's data.
    if (!sphere_) {
        // The first sphere wins and is remembered. Without one, the search runs again at the next
        // call.
        for (engine::Collider* collider : GetGameObject().GetComponents<engine::Collider>()) {
            if (collider->Shape() == engine::ColliderShape::Sphere) {
                sphere_ = collider;
                break;
            }
        }
    }
    const engine::Collider* sphere = sphere_.Get();
    return sphere != nullptr ? sphere->Radius() : 0.0f;
}

// A copy of the live points in list order. Later changes to the list do not reach it, and the raw
// pointers hold only while the points exist.
std::vector<HeroSpawnPoint*> HeroSpawnPoint::GetSpawnPoints() {
    std::vector<HeroSpawnPoint*> points;
    for (const engine::Ref<HeroSpawnPoint>& point : points_.Get()) {
        if (HeroSpawnPoint* live = point.Get()) points.push_back(live);
    }
    return points;
}

void HeroSpawnPoint::RemoveFirst() {
    auto& points = points_.Get();
    // Dead entries go first; otherwise the erase below could use up an empty slot and leave the
    // first live point listed.
    std::erase_if(points, [](const engine::Ref<HeroSpawnPoint>& point) { return !point; });
    if (!points.empty()) points.erase(points.begin());
}

// Also sweeps out dead references. A point that RemoveFirst already took off simply finds no
// match.
void HeroSpawnPoint::OnDestroy() {
    auto& points = points_.Get();
    points.erase(
        std::remove_if(points.begin(), points.end(),
                       [this](const engine::Ref<HeroSpawnPoint>& point) { return !point || point.Get() == this; }),
        points.end());
}

HeroSpawnPoint* HeroSpawnPoint::GetStartSpawnPoint() {
    for (const engine::Ref<HeroSpawnPoint>& point : points_.Get()) {
        if (point && point->IsStart()) return point.Get();
    }
    return nullptr;
}

HeroSpawnPoint* HeroSpawnPoint::GetNearestSpawnPoint(const engine::Vector3& position) {
    HeroSpawnPoint* nearest = nullptr;
    float nearestDistance = 0;
    for (const engine::Ref<HeroSpawnPoint>& point : points_.Get()) {
        if (!point) continue;
        const engine::Vector3 offset = point->Position() - position;
        // Squared lengths sort in the same order as real ones and need no root: an offset of (3,
        // 0, 4) gives 25. Height counts as well.
        const float distance = glm::dot(offset, offset);
        // Strictly nearer only, so a tie keeps the earlier point.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = point.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace tarnvale
