/*
 * Turns a value in the mind's memory into one MoveTo order at the start, then only measures the
 * distance to the destination that order returned. A target that moves later is not followed until
 * StartAction runs again.
 */
#include "units/ai/MoveToPoint.h"

#include "combat/PersonActions.h"
#include "units/GamePerson.h"
#include "units/ai/Mind.h"
#include "units/ai/NodeData.h"

namespace tarnvale {

void MoveToPoint::StartAction(Mind& mind) {
    PersonActions* unit = mind.Actions();
    if (unit) {
        const MemoryValue& value = mind.Memory()->GetItem(aimOfMovementName_);
        const engine::Vector3 own = mind.Body().Position();
        std::optional<engine::Vector3> point;
        float speed = unit->MoveSpeed();
        if (FSMmemory::IsNone(value)) {
            point = own;
        } else if (const auto* v = std::get_if<engine::Vector3>(&value)) {
            point = *v;
        } else if (const auto* p = std::get_if<engine::Ref<GamePerson>>(&value)) {
            point = (*p)->Position();
            // An enemy is chased at the enemy's own speed; in the other cases the unit's speed
            // stands.
            if (const auto* chased = dynamic_cast<PersonActions*>(p->Get()); chased && chased->IsEnemy()) {
                speed = chased->MoveSpeed();
            }
        } else if (const auto* list = std::get_if<std::shared_ptr<const PersonList>>(&value)) {
            GamePerson* target = unit->GetMovementTarget(**list);
            point = target ? target->Position() : own;
        }
        // A value of another type leaves point unset: no order is given and the former destination
        // stays.
        if (point) realAimOfMovement_ = unit->MoveTo(*point, speed);
    }
    Node::StartAction(mind);
}

NodeActionResult MoveToPoint::In(Mind& mind) {
    const engine::Vector3 offset = mind.Body().Position() - realAimOfMovement_;
    // Squares are compared to spare the root, over all three axes: 0.4 away gives 0.16 and
    // Success, 0.5 gives exactly 0.25 and still Running.
    state_ = glm::dot(offset, offset) < kArrivedSqrDistance ? NodeActionResult::Success : NodeActionResult::Running;
    return state_;
}

void MoveToPoint::StopAction(Mind& mind) {
    if (state_ == NodeActionResult::Running) state_ = NodeActionResult::Failure;
    Node::StopAction(mind);
}

Node::NodePtr MoveToPoint::Clone() const {
    auto copy = CloneAs<MoveToPoint>();
    // The accepted destination is not copied; the copy gets its own from StartAction.
    copy->aimOfMovementName_ = aimOfMovementName_;
    return copy;
}

void MoveToPoint::WriteOwnKeys(nlohmann::ordered_json& object) const {
    object["aimOfMovementName"] = aimOfMovementName_.Text();
}

Node::NodePtr MoveToPoint::Deserialize(const NodeData& data) {
    auto node = std::make_shared<MoveToPoint>();
    node->ReadFrame(data);
    node->aimOfMovementName_ = data.Key("aimOfMovementName");
    return node;
}

}  // namespace tarnvale
