/*
 * Describes a position tween by its target, its two end points and the space they are in.
 * Configure or the setters fill these, and Sample reads them anew on each call, so a change takes
 * effect at the next sample.
 */
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "presentation/TweeningParameter.h"

namespace tarnvale {

// Tweens the axes of a transform's position chosen by the X, Y, Z flags; not
// clamped, so curves that overshoot move past the end.
class PositionTweening final : public TweeningParameter {
public:
    struct Settings : TweeningParameter::Settings {
        engine::Ref<engine::Transform> target;
        engine::Vector3 from{0, 0, 0};
        engine::Vector3 to{0, 0, 0};
        bool useLocal = false;
    };
    void Configure(const Settings& settings);

    Type SupportTypes() const override { return Type::Position | Type::X | Type::Y | Type::Z; }
    Type BaseType() const override { return Type::Position; }
    float Sample(float absolutFactor, bool isDone) override;

    // Null when no transform is set; Sample then does nothing but return its factor.
    engine::Transform* Target() const { return target_.Get(); }
    void SetTarget(engine::Transform* target) { target_ = target; }
    const engine::Vector3& From() const { return from_; }
    void SetFrom(const engine::Vector3& from) { from_ = from; }
    const engine::Vector3& To() const { return to_; }
    void SetTo(const engine::Vector3& to) { to_ = to; }
    bool UseLocal() const { return useLocal_; }
    void SetUseLocal(bool useLocal) { useLocal_ = useLocal; }

private:
    engine::Ref<engine::Transform> target_;
    engine::Vector3 from_{0, 0, 0};
    engine::Vector3 to_{0, 0, 0};
    // Decides both which position is read and which is written: relative to the parent when true,
    // in world space otherwise.
    bool useLocal_ = false;
};

// Kept in the class's namespace, where the json library finds them by argument type.
void to_json(nlohmann::json& j, const PositionTweening::Settings& settings);
void from_json(const nlohmann::json& j, PositionTweening::Settings& settings);

}  // namespace tarnvale
