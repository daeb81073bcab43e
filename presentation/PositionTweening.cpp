/*
 * Writes a position mixed between from_ and to_ to the target on each Sample call; Configure fills
 * the base class's part and then its own fields.
 */
#include "presentation/PositionTweening.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MathJson.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(PositionTweening::Settings, TweeningParameter::Settings, target, from, to, useLocal)
TARNVALE_REGISTER_COMPONENT(PositionTweening);

void PositionTweening::Configure(const Settings& settings) {
    ConfigureParameter(settings);
    target_ = settings.target;
    from_ = settings.from;
    to_ = settings.to;
    useLocal_ = settings.useLocal;
}

float PositionTweening::Sample(float absolutFactor, bool /*isDone*/) {
    engine::Transform* target = target_.Get();
    if (target == nullptr) return absolutFactor;
    // The current position goes in so that axes without a flag keep their value. With X flagged,
    // from 0 to 10, a factor of 1.2 gives x = 12.
    const engine::Vector3 at =
        MixFlaggedAxes(useLocal_ ? target->LocalPosition() : target->Position(), from_, to_, absolutFactor);
    if (useLocal_) {
        target->SetLocalPosition(at);
    } else {
        target->SetPosition(at);
    }
    return absolutFactor;
}

}  // namespace tarnvale
