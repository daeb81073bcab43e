#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

// A dimming overlay: fades in and out, or follows a progress value, with
// the panels' visual states. The object stays active when hidden.
class Lockscreen final : public CachedComponent {
public:
    struct Settings {
        float targetAlpha = 1;
        engine::Ref<ui::Widget> target;
    };
    void Configure(const Settings& settings);

    using VisualState = PanelControl::VisualState;

    VisualState State() const { return state_; }
    float TargetAlpha() const { return targetAlpha_; }
    // The overlay's own widget, found on first use.
    ui::Widget* Widget();

    void Show(float duration);
    void Hide(float duration);
    void UpdateAlpha(float progress);
    void HideBag();
    void ShowBag();

private:
    engine::Ref<ui::Widget> target_;
    engine::Ref<ui::Widget> widget_;
    float targetAlpha_ = 1;
    // Zero is Showing: the state a fresh overlay reports, as the value
    // nothing has set yet.
    VisualState state_ = VisualState::Showing;
};

TARNVALE_UI_DECLARE_SETTINGS(Lockscreen::Settings);

}  // namespace tarnvale
