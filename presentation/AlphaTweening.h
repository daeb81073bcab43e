#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Widget.h"
#include "presentation/TweeningParameter.h"

namespace tarnvale {

// Tweens the alpha of a UI rectangle: the target object's panel, or its
// widget when it has no panel. Stays between the ends.
class AlphaTweening final : public TweeningParameter {
public:
    struct Settings : TweeningParameter::Settings {
        engine::Ref<engine::GameObject> target;
        float from = 1;
        float to = 1;
    };
    void Configure(const Settings& settings);

    Type SupportTypes() const override { return Type::Alpha; }
    float Sample(float absolutFactor, bool isDone) override;

    engine::GameObject* Target() const { return target_.Get(); }
    void SetTarget(engine::GameObject* target) { target_ = target; }
    float From() const { return from_; }
    void SetFrom(float from) { from_ = from; }
    float To() const { return to_; }
    void SetTo(float to) { to_ = to; }

    // A one-off tween of the widget's rectangle from its alpha now.
    static AlphaTweening& PlayAlpha(ui::Widget& widget, float duration, float alpha);

private:
    engine::Ref<engine::GameObject> target_;
    float from_ = 1;
    float to_ = 1;
};

void to_json(nlohmann::json& j, const AlphaTweening::Settings& settings);
void from_json(const nlohmann::json& j, AlphaTweening::Settings& settings);

}  // namespace tarnvale
