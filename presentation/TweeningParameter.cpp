#include "presentation/TweeningParameter.h"

namespace tarnvale {

float TweeningParameter::Sample(float absolutFactor, bool /*isDone*/) { return absolutFactor; }

bool TweeningParameter::Has(Type flag) const { return (parameterType_ & flag) != Type::None; }

float TweeningParameter::CurveAt(std::size_t index, float factor) const {
    // A parameter set up without curves follows the factor straight.
    if (index >= tweenCurves_.size()) return factor;
    return tweenCurves_[index].Evaluate(factor);
}

}  // namespace tarnvale
