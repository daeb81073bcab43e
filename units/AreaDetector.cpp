/*
 * Compares the colliders found in a sphere with those remembered from the last comparison and
 * raises an event for each difference, arrivals before departures. While paused nothing is
 * compared, so an object that enters and leaves during a pause goes unreported.
 */
#include "units/AreaDetector.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AreaDetector::Settings, body, mask, range)
TARNVALE_REGISTER_COMPONENT(AreaDetector);

void AreaDetector::OnStart() {
    Listen(GameManager::OnPauseGame, [this] { Pause(); });
    Listen(GameManager::OnResumeGame, [this] { Resume(); });
}

void AreaDetector::OnLateUpdate() {
    if (isPause_) return;
    // A collider destroyed while inside goes quietly: there is no object left to report.
    std::erase_if(collidersInsideArea_, [](const engine::Ref<engine::Collider>& c) { return !c; });

    const engine::Vector3 center = settings_.body ? settings_.body->Position() : Position();
    std::vector<engine::Ref<engine::Collider>> found;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(center, settings_.range, settings_.mask)) {
        found.emplace_back(collider);
    }
    const auto holds = [](const std::vector<engine::Ref<engine::Collider>>& list, const engine::Collider* c) {
        return std::any_of(list.begin(), list.end(), [c](const auto& r) { return r.Get() == c; });
    };
    for (const engine::Ref<engine::Collider>& collider : found) {
        if (!collider || holds(collidersInsideArea_, collider.Get())) continue;
        // Remembered before the event is raised, so a handler that reads CollidersInsideArea
        // already finds the newcomer.
        collidersInsideArea_.push_back(collider);
        OnObjectInsideArea.Raise(collider->GetGameObject());
    }
    // The index advances only past entries that stay. If the second of three has left, it is
    // erased at index 1 and the third is examined there next.
    for (std::size_t i = 0; i < collidersInsideArea_.size();) {
        // A copy, because the erase below would invalidate a reference before the event uses it.
        engine::Ref<engine::Collider> inside = collidersInsideArea_[i];
        if (!inside || holds(found, inside.Get())) {
            ++i;
            continue;
        }
        collidersInsideArea_.erase(collidersInsideArea_.begin() + static_cast<std::ptrdiff_t>(i));
        OnObjectOutsideArea.Raise(inside->GetGameObject());
    }
}

}  // namespace tarnvale
