#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
class Panel;
}  // namespace ui

// The popup of a lobby invitation. Nothing opens or fills it yet; hiding it
// lets its buttons go and fades it out.
class InvitePopupWindowPanel final : public SingletonComponent<InvitePopupWindowPanel> {
public:
    struct Settings {
        engine::Ref<ui::Label> userName;
        engine::Ref<ui::Label> difficulty;
        engine::Ref<ui::Label> waves;
        engine::Ref<ui::Label> runes;
        engine::Ref<ui::Button> playButton;
        engine::Ref<ui::Button> cancelButton;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr float kHideSeconds = 0.25f;

    // The popup's UI panel is above alpha 0.
    bool IsShow();
    void Hide();
    void HideDone() {}
    void LetsPlay() {}
    void Cancel() {}

    const Settings& Fields() const { return settings_; }

private:
    ui::Panel* Panel();

    Settings settings_;
    engine::Ref<ui::Panel> panel_;
};

TARNVALE_UI_DECLARE_SETTINGS(InvitePopupWindowPanel::Settings);

}  // namespace tarnvale
