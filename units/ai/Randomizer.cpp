/*
 * Draws a child index at each start and runs that one child until the next start draws again.
 */
#include "units/ai/Randomizer.h"

#include "platform/engine/Random.h"
#include "units/ai/NodeData.h"

namespace tarnvale {

void Randomizer::StartAction(Mind& mind) {
    randomIndex_ = engine::Random::Range(0, static_cast<int>(Childs().size()));
    Node::StartAction(mind);
}

NodeActionResult Randomizer::In(Mind& mind) {
    if (Childs().empty()) return NodeActionResult::Success;
    // The index is used unchecked, so children must not be removed between StartAction and this
    // call.
    state_ = RunNode(*Childs()[static_cast<std::size_t>(randomIndex_)], mind);
    return state_;
}

Node::NodePtr Randomizer::Clone() const { return CloneAs<Randomizer>(); }

Node::NodePtr Randomizer::Deserialize(const NodeData& data) {
    auto node = std::make_shared<Randomizer>();
    node->ReadFrame(data);
    return node;
}

}  // namespace tarnvale
