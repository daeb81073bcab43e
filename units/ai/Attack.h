#pragma once

#include "units/ai/MemoryKey.h"
#include "units/ai/Node.h"

namespace tarnvale {

// Hands the persons found under a key to the unit to pick its attack target.
class Attack final : public Node {
public:
    Attack() : Node("Attack. ") {}
    std::string_view KindName() const override { return "Attack"; }
    NodeActionResult In(Mind& mind) override;
    void StopAction(Mind& mind) override;
    const std::string& AimName() const { return aimName_.Text(); }
    void SetAimName(std::string name) { aimName_ = MemoryKey(name); }
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);

protected:
    void WriteOwnKeys(nlohmann::ordered_json& object) const override;

private:
    MemoryKey aimName_;
};

}  // namespace tarnvale
