#pragma once

#include "units/ai/Node.h"

namespace tarnvale {

// Stops the unit where it stands.
class Stand final : public Node {
public:
    Stand() : Node("Stand. ") {}
    std::string_view KindName() const override { return "Stand"; }
    void StartAction(Mind& mind) override;
    NodeActionResult In(Mind& mind) override;
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);
};

}  // namespace tarnvale
