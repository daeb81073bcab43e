#pragma once

#include "units/ai/Node.h"

namespace tarnvale {

// Runs one child drawn at random at each start.
class Randomizer final : public Node {
public:
    Randomizer() : Node("Randomizer. ") {}
    std::string_view KindName() const override { return "Randomizer"; }
    void StartAction(Mind& mind) override;
    NodeActionResult In(Mind& mind) override;
    int RandomIndex() const { return randomIndex_; }
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);

private:
    int randomIndex_ = 0;
};

}  // namespace tarnvale
