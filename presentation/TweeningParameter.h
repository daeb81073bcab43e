#pragma once

#include <cstdint>
#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Curve.h"

namespace tarnvale {

// One thing a tween player moves: it turns the player's eased factor into a
// position, size, colour... of its own target. Which parts change is chosen
// by the type flags.
class TweeningParameter : public CachedComponent {
public:
    enum class Type : std::int32_t {
        None = 0,
        Position = 1,
        Rotation = 2,
        Scale = 4,
        Color = 8,
        Alpha = 16,
        Height = 32,
        Width = 64,
        X = 128,
        Y = 256,
        Z = 512,
        Active = 1024,
    };

    virtual Type SupportTypes() const = 0;
    virtual Type BaseType() const { return Type::None; }
    // Writes the factor into the target; the result is informational only.
    virtual float Sample(float absolutFactor, bool isDone);

    Type ParameterType() const { return parameterType_; }
    void SetParameterType(Type type) { parameterType_ = type; }
    void SetSupportTypes() { parameterType_ = SupportTypes(); }

    const std::vector<engine::Curve>& TweenCurves() const { return tweenCurves_; }
    void SetTweenCurves(std::vector<engine::Curve> curves) { tweenCurves_ = std::move(curves); }

protected:
    bool Has(Type flag) const;
    // Curve `index` at the factor; a missing curve reads the factor itself.
    float CurveAt(std::size_t index, float factor) const;

    Type parameterType_ = Type::None;
    std::vector<engine::Curve> tweenCurves_;
};

constexpr TweeningParameter::Type operator|(TweeningParameter::Type a, TweeningParameter::Type b) {
    return static_cast<TweeningParameter::Type>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TweeningParameter::Type operator&(TweeningParameter::Type a, TweeningParameter::Type b) {
    return static_cast<TweeningParameter::Type>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace tarnvale
