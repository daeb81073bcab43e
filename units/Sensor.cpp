/*
 * Finds persons through a physics overlap sphere and narrows the hits by kind, line of sight and
 * visibility. Check refills two lists the sensor owns, the colliders touched and the persons kept.
 * DropUnseenPersons applies the same sight and visibility tests to a persons_ list that is already
 * filled.
 */
#include "units/Sensor.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/GamePerson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sensor::Settings, sensorName, mask, range, lineOfSightObstacleMask)
TARNVALE_REGISTER_COMPONENT(Sensor);

engine::Vector3 Sensor::Center() {
    center_ = Position();
    return center_;
}

const std::vector<engine::Ref<GamePerson>>& Sensor::Check(PersonType personType) {
    persons_.clear();
    colliders_.clear();
    const engine::Vector3 center = Center();
    for (engine::Collider* collider : engine::Physics::OverlapSphere(center, range_, mask_)) {
        colliders_.emplace_back(collider);
    }
    for (const engine::Ref<engine::Collider>& collider : colliders_) {
        if (!collider) continue;
        GamePerson* person = collider->GetGameObject().GetComponent<GamePerson>();
        if (person == nullptr) continue;
        // Cheapest test first: the kind, then the ray, then the stat chain.
        if (!Contains(personType, person->PersonType())) continue;
        if (!CheckLineOfSight(person->GetTransform())) continue;
        if (person->IsInvisible()) continue;
        persons_.emplace_back(person);
    }
    return persons_;
}

bool Sensor::CheckLineOfSight(engine::Transform& target) { return CheckLineOfSight(target.Position()); }

bool Sensor::CheckLineOfSight(const engine::Vector3& point) {
    // A zero mask names no obstacle layer, so every point counts as in sight and no ray is cast.
    if (lineOfSightObstacleMask_ == 0) return true;
    const engine::Vector3 center = Center();
    const engine::Vector3 toTarget = point - center;
    // A target on the centre itself has no direction to look along.
    if (glm::dot(toTarget, toTarget) <= 0) return true;
    // With range 3, a target at 1 and an obstacle at 2, the ray hits and the target counts as
    // unseen.
    return !engine::Physics::Raycast(center, glm::normalize(toTarget), range_, lineOfSightObstacleMask_).has_value();
}

void Sensor::DropUnseenPersons() {
    // Counting down keeps the index right: erasing entry 2 of 4 moves only entry 3, which was
    // already tested.
    for (auto i = persons_.size(); i-- > 0;) {
        GamePerson* person = persons_[i].Get();
        if (person == nullptr || !CheckLineOfSight(person->GetTransform()) || person->IsInvisible()) {
            persons_.erase(persons_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void Sensor::OnDestroy() { persons_.clear(); }

}  // namespace tarnvale
