#include "presentation/ActiveTweening.h"

namespace tarnvale {

float ActiveTweening::Sample(float absolutFactor, bool /*isDone*/) {
    engine::GameObject* target = target_.Get();
    if (target == nullptr || !Has(Type::Active)) return absolutFactor;
    target->SetActive(CurveAt(0, absolutFactor) > 0 ? to_ : from_);
    return absolutFactor;
}

}  // namespace tarnvale
