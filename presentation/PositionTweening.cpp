#include "presentation/PositionTweening.h"

namespace tarnvale {

float PositionTweening::Sample(float absolutFactor, bool /*isDone*/) {
    engine::Transform* target = target_.Get();
    if (target == nullptr) return absolutFactor;
    engine::Vector3 at = useLocal_ ? target->LocalPosition() : target->Position();
    const Type axes[] = {Type::X, Type::Y, Type::Z};
    for (int axis = 0; axis < 3; ++axis) {
        if (!Has(axes[axis])) continue;
        const float c = CurveAt(static_cast<std::size_t>(axis), absolutFactor);
        at[axis] = from_[axis] * (1 - c) + c * to_[axis];
    }
    if (useLocal_) {
        target->SetLocalPosition(at);
    } else {
        target->SetPosition(at);
    }
    return absolutFactor;
}

}  // namespace tarnvale
