#pragma once

#include "units/ai/Node.h"

namespace tarnvale {

// Runs its children one after the other, one per tick; it never fails: a
// failed child is run again.
class Sequencer final : public Node {
public:
    Sequencer() : Node("Sequencer. ") {}
    std::string_view KindName() const override { return "Sequencer"; }
    void StartAction(Mind& mind) override;
    NodeActionResult In(Mind& mind) override;
    int Index() const { return index_; }
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);

private:
    int index_ = 0;
};

}  // namespace tarnvale
