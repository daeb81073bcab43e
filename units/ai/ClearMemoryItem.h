/*
 * Overrides both the tick and the stop because the item is emptied only on the stop; until then
 * this node leaves it readable.
 */
#pragma once

#include "units/ai/MemoryKey.h"
#include "units/ai/Node.h"

namespace tarnvale {

// Empties one blackboard item when it finishes.
class ClearMemoryItem final : public Node {
public:
    ClearMemoryItem() : Node("ClearMemoryItem. ") {}
    std::string_view KindName() const override { return "ClearMemoryItem"; }
    NodeActionResult In(Mind& mind) override;
    void StopAction(Mind& mind) override;
    const std::string& ValueName() const { return valueName_.Text(); }
    void SetValueName(std::string name) { valueName_ = MemoryKey(name); }
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);

protected:
    void WriteOwnKeys(nlohmann::ordered_json& object) const override;

private:
    // A clone copies the key with its id, so it clears the same cell number in its own mind's
    // memory.
    MemoryKey valueName_;
};

}  // namespace tarnvale
