#pragma once

#include "platform/engine/Math.h"
#include "units/ai/MemoryKey.h"
#include "units/ai/Node.h"

namespace tarnvale {

// Orders the unit towards the aim under a key when it starts, then runs
// until the unit is close to the destination it accepted.
class MoveToPoint final : public Node {
public:
    MoveToPoint() : Node("MoveToPoint. ") {}
    std::string_view KindName() const override { return "MoveToPoint"; }
    void StartAction(Mind& mind) override;
    NodeActionResult In(Mind& mind) override;
    void StopAction(Mind& mind) override;
    const std::string& AimOfMovementName() const { return aimOfMovementName_.Text(); }
    void SetAimOfMovementName(std::string name) { aimOfMovementName_ = MemoryKey(name); }
    const engine::Vector3& RealAimOfMovement() const { return realAimOfMovement_; }

    // Closer than 0.5 to the destination counts as arrived.
    static constexpr float kArrivedSqrDistance = 0.25f;
    NodePtr Clone() const override;
    static NodePtr Deserialize(const NodeData& data);

protected:
    void WriteOwnKeys(nlohmann::ordered_json& object) const override;

private:
    MemoryKey aimOfMovementName_;
    engine::Vector3 realAimOfMovement_{0, 0, 0};
};

}  // namespace tarnvale
