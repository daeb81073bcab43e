/*
 * Holds two blackboard keys and a limit: the point is read under one key and the yes or no is
 * written under the other.
 */
#pragma once

#include "units/ai/MemoryKey.h"
#include "units/ai/Node.h"

namespace tarnvale {

// Writes whether a point lies within a distance of the unit.
class CheckPosition final : public Node {
public:
    CheckPosition() : Node("CheckPosition. ") {}
    std::string_view KindName() const override { return "CheckPosition"; }
    NodeActionResult In(Mind& mind) override;
    const std::string& VariablePointName() const { return variablePointName_.Text(); }
    // Making the key interns the name here, so a tick needs no text lookup.
    void SetVariablePointName(std::string name) { variablePointName_ = MemoryKey(name); }
    const std::string& VariableBoolName() const { return variableBoolName_.Text(); }
    void SetVariableBoolName(std::string name) { variableBoolName_ = MemoryKey(name); }
    float SqrDistance() const { return sqrDistance_; }
    void SetSqrDistance(float sqrDistance) { sqrDistance_ = sqrDistance; }
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);

protected:
    void WriteOwnKeys(nlohmann::ordered_json& object) const override;

private:
    MemoryKey variablePointName_;
    MemoryKey variableBoolName_;
    // Already squared: a reach of 3 is stored as 9. The setter and the saved form take it as it
    // is, so callers square it themselves.
    float sqrDistance_ = 0;
};

}  // namespace tarnvale
