/*
 * Stops the unit's movement once, when the node starts; the tick itself only reports success.
 */
#include "units/ai/Stand.h"

#include "combat/PersonActions.h"
#include "units/ai/Mind.h"
#include "units/ai/NodeData.h"

namespace tarnvale {

void Stand::StartAction(Mind& mind) {
    // With no actions to call, the node still starts normally.
    if (PersonActions* unit = mind.Actions()) unit->StopMovement();
    Node::StartAction(mind);
}

NodeActionResult Stand::In(Mind&) { return NodeActionResult::Success; }

Node::NodePtr Stand::Clone() const { return CloneAs<Stand>(); }

Node::NodePtr Stand::Deserialize(const NodeData& data) {
    auto node = std::make_shared<Stand>();
    node->ReadFrame(data);
    return node;
}

}  // namespace tarnvale
