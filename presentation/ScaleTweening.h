#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "presentation/TweeningParameter.h"

namespace tarnvale {

// Tweens the axes of a transform's local scale chosen by the X, Y, Z flags;
// not clamped, so a bouncing curve overshoots the end.
class ScaleTweening final : public TweeningParameter {
public:
    struct Settings : TweeningParameter::Settings {
        engine::Ref<engine::Transform> target;
        engine::Vector3 from{1, 1, 1};
        engine::Vector3 to{1, 1, 1};
    };
    void Configure(const Settings& settings);

    Type SupportTypes() const override { return Type::Scale | Type::X | Type::Y | Type::Z; }
    Type BaseType() const override { return Type::Scale; }
    float Sample(float absolutFactor, bool isDone) override;

    void SetTarget(engine::Transform* target) { target_ = target; }
    const engine::Vector3& From() const { return from_; }
    void SetFrom(const engine::Vector3& from) { from_ = from; }
    const engine::Vector3& To() const { return to_; }
    void SetTo(const engine::Vector3& to) { to_ = to; }

private:
    engine::Ref<engine::Transform> target_;
    engine::Vector3 from_{1, 1, 1};
    engine::Vector3 to_{1, 1, 1};
};

void to_json(nlohmann::json& j, const ScaleTweening::Settings& settings);
void from_json(const nlohmann::json& j, ScaleTweening::Settings& settings);

}  // namespace tarnvale
