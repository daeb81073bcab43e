#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Widget.h"
#include "presentation/TweeningParameter.h"

namespace tarnvale {

// Tweens a widget's colour (Color) and its alpha (Alpha) on their own: the
// colour part never touches the alpha. Both stay between their ends.
class ColorTweening final : public TweeningParameter {
public:
    struct Settings : TweeningParameter::Settings {
        engine::Ref<ui::Widget> target;
        engine::Color from{1, 1, 1, 1};
        engine::Color to{1, 1, 1, 1};
    };
    void Configure(const Settings& settings);

    Type SupportTypes() const override { return Type::Color | Type::Alpha; }
    float Sample(float absolutFactor, bool isDone) override;

    ui::Widget* Target() const { return target_.Get(); }
    void SetTarget(ui::Widget* target) { target_ = target; }
    const engine::Color& From() const { return from_; }
    void SetFrom(const engine::Color& from) { from_ = from; }
    const engine::Color& To() const { return to_; }
    void SetTo(const engine::Color& to) { to_ = to; }

    // One-off tweens of the widget from what it shows now: colour and alpha,
    // alpha only, colour only.
    static ColorTweening& Play(ui::Widget& widget, float duration, const engine::Color& colour);
    static ColorTweening& PlayAlpha(ui::Widget& widget, float duration, float alpha);
    static ColorTweening& PlayColor(ui::Widget& widget, float duration, const engine::Color& colour);

private:
    static ColorTweening& PlayTo(ui::Widget& widget, float duration, Type flags, const engine::Color& to);

    engine::Ref<ui::Widget> target_;
    engine::Color from_{1, 1, 1, 1};
    engine::Color to_{1, 1, 1, 1};
};

void to_json(nlohmann::json& j, const ColorTweening::Settings& settings);
void from_json(const nlohmann::json& j, ColorTweening::Settings& settings);

}  // namespace tarnvale
