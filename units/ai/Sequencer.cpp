/*
 * Works through the child list with an index that StartAction sets back to the first child. Three
 * children that succeed at once take three ticks: Running, Running, then Success.
 */
#include "units/ai/Sequencer.h"

#include "units/ai/NodeData.h"

namespace tarnvale {

void Sequencer::StartAction(Mind& mind) {
    index_ = 0;
    Node::StartAction(mind);
}

NodeActionResult Sequencer::In(Mind& mind) {
    const int count = static_cast<int>(Childs().size());
    if (count == 0) return NodeActionResult::Success;
    // A child list changed since the start must not send the index past the end.
    if (index_ < 0 || index_ >= count) index_ = 0;
    NodeActionResult result = NodeActionResult::Running;
    // Only a success moves the index on; a running or failed child is run again next tick.
    if (RunNode(*Childs()[static_cast<std::size_t>(index_)], mind) == NodeActionResult::Success) {
        ++index_;
        if (index_ == count) result = NodeActionResult::Success;
    }
    state_ = result;
    return result;
}

Node::NodePtr Sequencer::Clone() const { return CloneAs<Sequencer>(); }

Node::NodePtr Sequencer::Deserialize(const NodeData& data) {
    auto node = std::make_shared<Sequencer>();
    node->ReadFrame(data);
    return node;
}

}  // namespace tarnvale
