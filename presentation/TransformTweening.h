#pragma once

#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "presentation/TweeningParameter.h"

namespace tarnvale {

// Blends a transform towards another one: world position (Position), world
// rotation (Rotation) and local scale (Scale). Without a `from` transform it
// starts from where the target stood at the first sample of a run.
class TransformTweening final : public TweeningParameter {
public:
    struct TransformFrame {
        engine::Vector3 position{0, 0, 0};
        engine::Quaternion rotation{1, 0, 0, 0};
        engine::Vector3 scale{1, 1, 1};
    };

    struct Settings : TweeningParameter::Settings {
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::Transform> from;
        engine::Ref<engine::Transform> to;
    };
    void Configure(const Settings& settings);

    Type SupportTypes() const override { return Type::Position | Type::Rotation | Type::Scale; }
    float Sample(float absolutFactor, bool isDone) override;

    void SetTarget(engine::Transform* target) { target_ = target; }
    engine::Transform* From() const { return from_.Get(); }
    // A new start also forgets the captured one.
    void SetFrom(engine::Transform* from);
    engine::Transform* To() const { return to_.Get(); }
    void SetTo(engine::Transform* to) { to_ = to; }

    // The target's frame captured at the start of a run (captured now when none is).
    const TransformFrame& FromCurrent();
    void ResetFromCurrent() { fromCurrent_.reset(); }
    bool HasCapturedFrame() const { return fromCurrent_.has_value(); }

    // One-off blends of `transform` from where it stands to `to`: the whole
    // frame, or the position only.
    static TransformTweening& Play(engine::Transform& transform, float duration, engine::Transform& to);
    static TransformTweening& PlayPosition(engine::Transform& transform, float duration, engine::Transform& to);

    static constexpr std::size_t kCurveCount = 7;

private:
    static TransformTweening& PlayTo(engine::Transform& transform, float duration, Type flags, engine::Transform& to);
    TransformFrame StartFrame();

    engine::Ref<engine::Transform> target_;
    engine::Ref<engine::Transform> from_;
    engine::Ref<engine::Transform> to_;
    std::optional<TransformFrame> fromCurrent_;
};

void to_json(nlohmann::json& j, const TransformTweening::Settings& settings);
void from_json(const nlohmann::json& j, TransformTweening::Settings& settings);

}  // namespace tarnvale
