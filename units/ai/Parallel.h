#pragma once

#include "units/ai/Node.h"

namespace tarnvale {

// Runs every child in the same tick: fails as soon as one fails, runs while
// any runs, succeeds when all have.
class Parallel final : public Node {
public:
    Parallel() : Node("Parallel. ") {}
    std::string_view KindName() const override { return "Parallel"; }
    NodeActionResult In(Mind& mind) override;
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);
};

}  // namespace tarnvale
