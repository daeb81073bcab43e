/*
 * Declares a tween that holds a target widget and two sizes and samples between them. The settings
 * struct carries the same three values for setup from data, and the setters can replace each one
 * later.
 */
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Widget.h"
#include "presentation/TweeningParameter.h"

namespace tarnvale {

// Tweens a widget's width (x) and height (y) in whole units.
class SizeTweening final : public TweeningParameter {
public:
    struct Settings : TweeningParameter::Settings {
        engine::Ref<ui::Widget> target;
        engine::Vector2 from{0, 0};
        engine::Vector2 to{0, 0};
    };
    void Configure(const Settings& settings);

    Type SupportTypes() const override { return Type::Height | Type::Width; }
    float Sample(float absolutFactor, bool isDone) override;

    void SetTarget(ui::Widget* target) { target_ = engine::Ref<ui::Widget>(target); }
    const engine::Vector2& From() const { return from_; }
    void SetFrom(const engine::Vector2& from) { from_ = from; }
    const engine::Vector2& To() const { return to_; }
    void SetTo(const engine::Vector2& to) { to_ = to; }

private:
    // Sample reads these three afresh on every call, so a setter used in the middle of a tween
    // shows at the next sample.
    engine::Ref<ui::Widget> target_;
    engine::Vector2 from_{0, 0};
    engine::Vector2 to_{0, 0};
};

void to_json(nlohmann::json& j, const SizeTweening::Settings& settings);
void from_json(const nlohmann::json& j, SizeTweening::Settings& settings);

}  // namespace tarnvale
