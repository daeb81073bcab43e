#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
class Panel;
}  // namespace ui
class TweensPlayer;

// A notice that there is no free space, worded for one thing or for all of
// them. Nothing in the game shows it yet; the layouts may.
class ShopDoesntFreeSpaceControl final : public engine::Component {
public:
    struct Settings {
        // Forward shows the notice, reverse hides it.
        engine::Ref<TweensPlayer> viewTween;
        engine::Ref<ui::Label> forOneTitle;
        engine::Ref<ui::Label> forAllTitle;
        engine::Ref<ui::Button> listener;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void()> OnClick;

    void Show(bool forOne);
    void Hide();
    void OnClickButton();

    // The notice's panel, looked up on first use; nullptr without one.
    ui::Panel* Root();
    bool IsShow();

private:
    Settings settings_;
    engine::Ref<ui::Panel> root_;
    engine::ListenHandle click_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopDoesntFreeSpaceControl::Settings);

}  // namespace tarnvale
