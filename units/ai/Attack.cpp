/*
 * Takes a person list from the blackboard, lets the unit pick a target from it and stays Running
 * while the unit answers false to that target. With no list, nobody in it, no unit or no pick, the
 * node succeeds.
 */
#include "units/ai/Attack.h"

#include "combat/PersonActions.h"
#include "units/ai/Mind.h"
#include "units/ai/NodeData.h"

namespace tarnvale {

NodeActionResult Attack::In(Mind& mind) {
    NodeActionResult result = NodeActionResult::Success;
    // A view of the list: the memory keeps it alive through this tick.
    const auto* held = std::get_if<std::shared_ptr<const PersonList>>(&mind.Memory()->GetItem(aimName_));
    // A value of another type gives a null held, and the list pointer inside may be null as well;
    // both end as no targets.
    const PersonList* targets = held != nullptr ? held->get() : nullptr;
    PersonActions* unit = mind.Actions();
    if (targets && !targets->empty() && unit) {
        // The pick is made afresh on each call, so the target can change while the node is
        // running.
        if (GamePerson* target = unit->GetAttackTarget(*targets)) {
            result = unit->SetAttackTarget(target) ? NodeActionResult::Success : NodeActionResult::Running;
        }
    }
    state_ = result;
    return result;
}

void Attack::StopAction(Mind& mind) {
    // A stopped attack is done, not failed.
    state_ = NodeActionResult::Success;
    Node::StopAction(mind);
}

Node::NodePtr Attack::Clone() const {
    auto copy = CloneAs<Attack>();
    copy->aimName_ = aimName_;
    return copy;
}

void Attack::WriteOwnKeys(nlohmann::ordered_json& object) const { object["aimName"] = aimName_.Text(); }

Node::NodePtr Attack::Deserialize(const NodeData& data) {
    auto node = std::make_shared<Attack>();
    node->ReadFrame(data);
    node->aimName_ = data.Key("aimName");
    return node;
}

}  // namespace tarnvale
