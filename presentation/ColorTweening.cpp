/*
 * Blends a widget's colour, its alpha or both between two values along the tween's curve. The
 * static Play methods go through PlayTo, which starts a one-off tween from the widget's present
 * colour; Sample then writes the blend for each factor it is given.
 */
#include "presentation/ColorTweening.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MathJson.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ColorTweening::Settings, TweeningParameter::Settings, target, from, to)
TARNVALE_REGISTER_COMPONENT(ColorTweening);

void ColorTweening::Configure(const Settings& settings) {
    ConfigureParameter(settings);
    target_ = settings.target;
    from_ = settings.from;
    to_ = settings.to;
}

float ColorTweening::Sample(float absolutFactor, bool /*isDone*/) {
    ui::Widget* widget = target_.Get();
    // With no widget there is nothing to write, but the factor is still returned.
    if (widget == nullptr) return absolutFactor;
    // Overshooting curves stop at the ends: a colour has nowhere past them.
    const float c = std::clamp(CurveAt(0, absolutFactor), 0.0f, 1.0f);
    if (Has(Type::Color)) {
        // The blended colour carries an alpha too, so the widget's own is put back and Type::Color
        // changes just the colour channels.
        const float alpha = widget->Alpha();
        widget->SetColor(from_ + (to_ - from_) * c);
        widget->SetAlpha(alpha);
    }
    // From alpha 1 to 0, a curve value of 0.25 gives 0.75.
    if (Has(Type::Alpha)) widget->SetAlpha(from_.a + (to_.a - from_.a) * c);
    return absolutFactor;
}

ColorTweening& ColorTweening::PlayTo(ui::Widget& widget, float duration, Type flags, const engine::Color& to) {
    const engine::Color from = widget.Color();
    // The lambda holds these locals by reference, so it has to run before PlayTo returns.
    return TweensPlayer::PlayOneOff<ColorTweening>(widget.GetGameObject(), duration, flags, 1,
                                                   [&](ColorTweening& tween) {
                                                       tween.SetTarget(&widget);
                                                       tween.SetFrom(from);
                                                       tween.SetTo(to);
                                                   });
}

ColorTweening& ColorTweening::Play(ui::Widget& widget, float duration, const engine::Color& colour) {
    return PlayTo(widget, duration, Type::Color | Type::Alpha, colour);
}

ColorTweening& ColorTweening::PlayAlpha(ui::Widget& widget, float duration, float alpha) {
    // Starting from the present colour leaves alpha as the sole difference.
    engine::Color to = widget.Color();
    to.a = alpha;
    return PlayTo(widget, duration, Type::Alpha, to);
}

ColorTweening& ColorTweening::PlayColor(ui::Widget& widget, float duration, const engine::Color& colour) {
    return PlayTo(widget, duration, Type::Color, colour);
}

}  // namespace tarnvale
