#pragma once

#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Tween.h"

namespace tarnvale::ui {

// Moves the colour (alpha included) of the object's widget.
class ColorTween final : public Tween {
public:
    struct Settings : Tween::Settings {
        std::array<float, 4> from{1, 1, 1, 1};
        std::array<float, 4> to{1, 1, 1, 1};
    };
    void Configure(const Settings& settings);

    static ColorTween& Start(engine::GameObject& object, float duration, const engine::Color& color, float delay = 0);

    engine::Color From() const { return from_; }
    engine::Color To() const { return to_; }
    void SetFrom(const engine::Color& c) { from_ = c; }
    void SetTo(const engine::Color& c) { to_ = c; }

protected:
    void Apply(float eased) override;

private:
    engine::Color from_{1, 1, 1, 1};
    engine::Color to_{1, 1, 1, 1};
};

TARNVALE_UI_DECLARE_SETTINGS(ColorTween::Settings);

}  // namespace tarnvale::ui
