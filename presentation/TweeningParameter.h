#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Curve.h"
#include "platform/engine/Math.h"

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

    // What every kind reads from scene data besides its target and ends.
    struct Settings {
        Type parameterType = Type::None;
        std::vector<engine::Curve> tweenCurves;
    };
    // Every flag any kind knows.
    static constexpr std::int32_t kKnownFlags = 2047;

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
    // Flags outside the known ones are logged and dropped.
    void ConfigureParameter(const Settings& settings);
    bool Has(Type flag) const;
    // Curve `index` at the factor; a missing curve reads the factor itself.
    float CurveAt(std::size_t index, float factor) const;
    // `at` with each of the X, Y, Z axes present in the flags moved from
    // `from` to `to` by curves firstCurve.. at the factor; not clamped.
    engine::Vector3 MixFlaggedAxes(engine::Vector3 at, const engine::Vector3& from, const engine::Vector3& to,
                                   float factor) const;
    // The same on every axis, without looking at the flags.
    engine::Vector3 MixAxes(const engine::Vector3& from, const engine::Vector3& to, std::size_t firstCurve,
                            float factor) const;

    Type parameterType_ = Type::None;
    std::vector<engine::Curve> tweenCurves_;
};

void to_json(nlohmann::json& j, const TweeningParameter::Settings& settings);
void from_json(const nlohmann::json& j, TweeningParameter::Settings& settings);

constexpr TweeningParameter::Type operator|(TweeningParameter::Type a, TweeningParameter::Type b) {
    return static_cast<TweeningParameter::Type>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TweeningParameter::Type operator&(TweeningParameter::Type a, TweeningParameter::Type b) {
    return static_cast<TweeningParameter::Type>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace tarnvale
