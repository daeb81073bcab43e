/*
 * Folds the children's answers into one, starting from Success, which an empty list therefore
 * returns. Success, Running, Success gives Running; a Failure ends the loop, and the children
 * after it get no tick mark, which lets the mind's sweep stop them.
 */
#include "units/ai/Parallel.h"

#include "units/ai/NodeData.h"

namespace tarnvale {

NodeActionResult Parallel::In(Mind& mind) {
    state_ = NodeActionResult::Success;
    for (const NodePtr& child : Childs()) {
        if (state_ == NodeActionResult::Failure) break;
        const NodeActionResult result = RunNode(*child, mind);
        if (result == NodeActionResult::Running || result == NodeActionResult::Failure) state_ = result;
    }
    return state_;
}

Node::NodePtr Parallel::Clone() const { return CloneAs<Parallel>(); }

Node::NodePtr Parallel::Deserialize(const NodeData& data) {
    auto node = std::make_shared<Parallel>();
    node->ReadFrame(data);
    return node;
}

}  // namespace tarnvale
