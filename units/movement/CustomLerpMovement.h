#pragma once

#include <optional>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Math.h"

namespace tarnvale {

// Eases its object's rigid body toward a target point, a fixed share of the
// remaining way each frame. The target starts where the object stands on
// its first frame and is then shifted by offsets.
class CustomLerpMovement final : public CachedComponent {
public:
    static constexpr float kSampleFactor = 0.3f;

    // Set on first read to where the object stands.
    engine::Vector3 TargetPosition();
    [[nodiscard]] bool HasTarget() const { return targetPosition_.has_value(); }
    // Shifts the target by `direction`; nothing before a target exists.
    void MoveTo(const engine::Vector3& direction);
    // Holds the body where it is; a kinematic body is left alone.
    void Stop();

protected:
    void OnUpdate() override;

private:
    std::optional<engine::Vector3> targetPosition_;
};

}  // namespace tarnvale
