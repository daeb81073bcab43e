/*
 * Fades a UI rectangle by blending two alpha values with a curve's weight. Sample does the write
 * at each step, while PlayAlpha builds a one-off tween that starts from the alpha held now.
 * Reading and writing share one lookup order, so a fade starts from the same value it goes on to
 * change.
 */
#include "presentation/AlphaTweening.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AlphaTweening::Settings, TweeningParameter::Settings, target, from, to)
TARNVALE_REGISTER_COMPONENT(AlphaTweening);

namespace {

float RectAlpha(const engine::GameObject& rect) {
    if (const ui::Panel* panel = rect.GetComponent<ui::Panel>()) return panel->Alpha();
    if (const ui::Widget* widget = rect.GetComponent<ui::Widget>()) return widget->Alpha();
    return 0;
}

// Keep the lookup order the same as in RectAlpha; an object with neither part is left untouched.
void SetRectAlpha(engine::GameObject& rect, float alpha) {
    if (ui::Panel* panel = rect.GetComponent<ui::Panel>()) {
        panel->SetAlpha(alpha);
    } else if (ui::Widget* widget = rect.GetComponent<ui::Widget>()) {
        widget->SetAlpha(alpha);
    }
}

}  // namespace

void AlphaTweening::Configure(const Settings& settings) {
    ConfigureParameter(settings);
    target_ = settings.target;
    from_ = settings.from;
    to_ = settings.to;
}

float AlphaTweening::Sample(float absolutFactor, bool /*isDone*/) {
    engine::GameObject* rect = target_.Get();
    if (rect == nullptr || !Has(Type::Alpha)) return absolutFactor;
    // Clamping holds back a curve that overshoots: from 0.2 to 1, a weight of 0.5 gives 0.6 and a
    // weight of 1.3 stays at 1.
    const float c = std::clamp(CurveAt(0, absolutFactor), 0.0f, 1.0f);
    SetRectAlpha(*rect, from_ + (to_ - from_) * c);
    return absolutFactor;
}

AlphaTweening& AlphaTweening::PlayAlpha(ui::Widget& widget, float duration, float alpha) {
    engine::GameObject& rect = widget.GetGameObject();
    const float from = RectAlpha(rect);
    return TweensPlayer::PlayOneOff<AlphaTweening>(rect, duration, Type::Alpha, 1, [&](AlphaTweening& tween) {
        tween.SetTarget(&rect);
        tween.SetFrom(from);
        tween.SetTo(alpha);
    });
}

}  // namespace tarnvale
