/*
 * Declares a two-state toggle whose settings add a normal and an active colour, copied by
 * Configure and read by Apply.
 */
#pragma once

#include <array>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/TwoStateToggle.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

// Gives the widget of its object one of two colours.
class ColorToggle final : public TwoStateToggle {
public:
    struct Settings : TwoStateToggle::Settings {
        // Both colours start with the same four ones, so the two states look alike until one is
        // set.
        std::array<float, 4> normalColor{1, 1, 1, 1};
        std::array<float, 4> activeColor{1, 1, 1, 1};
    };
    void Configure(const Settings& settings);

    ui::Widget* Widget();

protected:
    void Apply(bool toggle) override;

private:
    std::array<float, 4> normalColor_{1, 1, 1, 1};
    std::array<float, 4> activeColor_{1, 1, 1, 1};
    engine::Ref<ui::Widget> widget_;
};

TARNVALE_UI_DECLARE_SETTINGS(ColorToggle::Settings);

}  // namespace tarnvale
