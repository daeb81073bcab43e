/*
 * Turns a tween factor into a widget size. Configure copies the settings, and each Sample blends
 * from_ into to_ along that axis's own curve, then writes the result to the target as a whole
 * number.
 */
#include "presentation/SizeTweening.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MathJson.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(SizeTweening::Settings, TweeningParameter::Settings, target, from, to)
TARNVALE_REGISTER_COMPONENT(SizeTweening);

void SizeTweening::Configure(const Settings& settings) {
    ConfigureParameter(settings);
    target_ = settings.target;
    from_ = settings.from;
    to_ = settings.to;
}

float SizeTweening::Sample(float absolutFactor, bool /*isDone*/) {
    ui::Widget* widget = target_.Get();
    if (widget == nullptr) return absolutFactor;
    // Both curves read the player's factor itself, so each axis is independent of the other flag.
    if (Has(Type::Width)) {
        const float c0 = CurveAt(0, absolutFactor);
        // With from 100, to 200 and a curve value of 0.25 this gives 75 + 50 = 125. The value is
        // not clamped, so a curve above 1 overshoots to_.
        widget->SetWidth(static_cast<int>(TextFormat::RoundHalfToEven(from_.x * (1 - c0) + c0 * to_.x)));
    }
    if (Has(Type::Height)) {
        const float c1 = CurveAt(1, absolutFactor);
        widget->SetHeight(static_cast<int>(TextFormat::RoundHalfToEven(from_.y * (1 - c1) + c1 * to_.y)));
    }
    return absolutFactor;
}

}  // namespace tarnvale
