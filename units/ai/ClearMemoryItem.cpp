/*
 * Succeeds at once when ticked and does its real work in StopAction, where the value under its key
 * is replaced by none.
 */
#include "units/ai/ClearMemoryItem.h"

#include "units/ai/Mind.h"
#include "units/ai/NodeData.h"

namespace tarnvale {

NodeActionResult ClearMemoryItem::In(Mind&) { return NodeActionResult::Success; }

void ClearMemoryItem::StopAction(Mind& mind) {
    // The cell is written, not removed, so HasItem still answers true afterwards while GetItem
    // gives none.
    if (FSMmemory* memory = mind.Memory()) memory->SetItem(valueName_, MemoryValue{});
    Node::StopAction(mind);
}

Node::NodePtr ClearMemoryItem::Clone() const {
    auto copy = CloneAs<ClearMemoryItem>();
    copy->valueName_ = valueName_;
    return copy;
}

void ClearMemoryItem::WriteOwnKeys(nlohmann::ordered_json& object) const { object["valueName"] = valueName_.Text(); }

Node::NodePtr ClearMemoryItem::Deserialize(const NodeData& data) {
    auto node = std::make_shared<ClearMemoryItem>();
    node->ReadFrame(data);
    node->valueName_ = data.Key("valueName");
    return node;
}

}  // namespace tarnvale
