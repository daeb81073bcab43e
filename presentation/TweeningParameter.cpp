/*
 * Keeps the flags and curves common to tween parameters and does the weighted mixing for them. A
 * derived Sample asks Has which parts to change, then mixes with the curves' values.
 */
#include "presentation/TweeningParameter.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

// Out of line: every kind's settings start with these fields.
TARNVALE_UI_SETTINGS(TweeningParameter::Settings, parameterType, tweenCurves)

float TweeningParameter::Sample(float absolutFactor, bool /*isDone*/) { return absolutFactor; }

void TweeningParameter::ConfigureParameter(const Settings& settings) {
    const std::int32_t flags = static_cast<std::int32_t>(settings.parameterType);
    // The mask covers bits 0 to 10. A value of 2049 is logged and leaves 1, Position.
    if ((flags & ~kKnownFlags) != 0) {
        Console::Error("TweeningParameter", "Configure()", "unknown flags in parameterType, dropped:", flags);
    }
    parameterType_ = static_cast<Type>(flags & kKnownFlags);
    tweenCurves_ = settings.tweenCurves;
}

// One shared bit is enough, so a combined flag asks for any of its parts; None gives false.
bool TweeningParameter::Has(Type flag) const { return (parameterType_ & flag) != Type::None; }

float TweeningParameter::CurveAt(std::size_t index, float factor) const {
    // A parameter set up without curves follows the factor straight.
    if (index >= tweenCurves_.size()) return factor;
    return tweenCurves_[index].Evaluate(factor);
}

engine::Vector3 TweeningParameter::MixFlaggedAxes(engine::Vector3 at, const engine::Vector3& from,
                                                  const engine::Vector3& to, float factor) const {
    const Type axes[] = {Type::X, Type::Y, Type::Z};
    for (int axis = 0; axis < 3; ++axis) {
        // A skipped axis keeps its value from `at`. Curves go by axis, not by flag count: Z alone
        // still reads curve 2.
        if (!Has(axes[axis])) continue;
        const float c = CurveAt(static_cast<std::size_t>(axis), factor);
        at[axis] = from[axis] * (1 - c) + c * to[axis];
    }
    return at;
}

engine::Vector3 TweeningParameter::MixAxes(const engine::Vector3& from, const engine::Vector3& to,
                                           std::size_t firstCurve, float factor) const {
    engine::Vector3 at{};
    for (int axis = 0; axis < 3; ++axis) {
        const float c = CurveAt(firstCurve + static_cast<std::size_t>(axis), factor);
        // From 2 to 10, a curve value of 0.25 gives 1.5 + 2.5 = 4, and 1.5 overshoots to 14.
        at[axis] = from[axis] * (1 - c) + c * to[axis];
    }
    return at;
}

}  // namespace tarnvale
