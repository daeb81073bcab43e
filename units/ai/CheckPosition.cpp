/*
 * Turns a blackboard value into a point, compares its squared distance from the unit with a
 * squared limit and writes the answer under a second key. The node succeeds either way, so a tree
 * must read the written bool, not the node's result.
 */
#include "units/ai/CheckPosition.h"

#include "units/GamePerson.h"
#include "units/ai/Mind.h"
#include "units/ai/NodeData.h"

namespace tarnvale {

namespace {
// Accepts each kind of value that has a place. A reference that tests empty is skipped rather than
// followed, and ends at the fallback.
engine::Vector3 PointOf(const MemoryValue& value, const engine::Vector3& fallback) {
    if (const auto* v = std::get_if<engine::Vector3>(&value)) return *v;
    if (const auto* t = std::get_if<engine::Ref<engine::Transform>>(&value); t && *t) return (*t)->Position();
    if (const auto* o = std::get_if<engine::Ref<engine::GameObject>>(&value); o && *o) {
        return (*o)->GetTransform().Position();
    }
    if (const auto* p = std::get_if<engine::Ref<GamePerson>>(&value); p && *p) return (*p)->Position();
    return fallback;
}
}  // namespace

NodeActionResult CheckPosition::In(Mind& mind) {
    FSMmemory& memory = *mind.Memory();
    const engine::Vector3 own = mind.Body().Position();
    // With the unit's own position as fallback, a missing point gives distance 0, which writes
    // true for any limit of 0 or more.
    const engine::Vector3 point = PointOf(memory.GetItem(variablePointName_), own);
    const engine::Vector3 offset = point - own;
    // Comparing squares saves a root, and the edge counts as inside: an offset of (3, 0, 4) gives
    // 25 and meets a limit of 25.
    memory.SetItem(variableBoolName_, glm::dot(offset, offset) <= sqrDistance_);
    state_ = NodeActionResult::Success;
    return state_;
}

Node::NodePtr CheckPosition::Clone() const {
    auto copy = CloneAs<CheckPosition>();
    copy->variablePointName_ = variablePointName_;
    copy->variableBoolName_ = variableBoolName_;
    copy->sqrDistance_ = sqrDistance_;
    return copy;
}

void CheckPosition::WriteOwnKeys(nlohmann::ordered_json& object) const {
    object["variablePointName"] = variablePointName_.Text();
    object["variableBoolName"] = variableBoolName_.Text();
    object["sqrDistance"] = sqrDistance_;
}

Node::NodePtr CheckPosition::Deserialize(const NodeData& data) {
    auto node = std::make_shared<CheckPosition>();
    node->ReadFrame(data);
    node->variablePointName_ = data.Key("variablePointName");
    node->variableBoolName_ = data.Key("variableBoolName");
    node->sqrDistance_ = data.Float("sqrDistance", 0.0f);
    return node;
}

}  // namespace tarnvale
