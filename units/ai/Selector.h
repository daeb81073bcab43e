#pragma once

#include <cstdint>

#include "units/ai/MemoryKey.h"
#include "units/ai/Node.h"

namespace tarnvale {

enum class SelectorType : std::int32_t { TrueFalse = 0, NullOrNot = 1, Equals = 2, Contains = 3 };

// Runs one of two branches, chosen by a test on the blackboard. The branches
// live in the selector's own subtree, so a copy finds them again by id.
class Selector final : public Node {
public:
    Selector() : Node("Selector. ") {}
    std::string_view KindName() const override { return "Selector"; }

    void Release() override;
    NodeActionResult In(Mind& mind) override;
    NodePtr Clone() const override;
    // An absent branch counts as a success without running anything.
    NodeActionResult RunNode(Node& node, Mind& mind) override;
    NodeActionResult RunBranch(Node* branch, Mind& mind);
    static NodePtr Deserialize(const NodeData& data);

    SelectorType Type() const { return type_; }
    void SetType(SelectorType type) { type_ = type; }
    const std::string& VariableName() const { return variableName_.Text(); }
    void SetVariableName(std::string name) { variableName_ = MemoryKey(name); }
    const std::string& AnotherVariableName() const { return anotherVariableName_.Text(); }
    void SetAnotherVariableName(std::string name) { anotherVariableName_ = MemoryKey(name); }
    Node* TrueBranch() const { return trueBranch_; }
    Node* FalseBranch() const { return falseBranch_; }
    // The node must stay alive as long as the selector: one of its
    // descendants, or a node the loading root keeps.
    void SetTrueBranch(Node* node) { trueBranch_ = node; }
    void SetFalseBranch(Node* node) { falseBranch_ = node; }

    [[nodiscard]] bool Test(Mind& mind) const;

protected:
    void WriteOwnKeys(nlohmann::ordered_json& object) const override;

private:
    SelectorType type_ = SelectorType::NullOrNot;
    Node* trueBranch_ = nullptr;
    Node* falseBranch_ = nullptr;
    MemoryKey variableName_;
    MemoryKey anotherVariableName_;
};

}  // namespace tarnvale
