#pragma once

#include <nlohmann/json_fwd.hpp>

#include "levels/DialogWindow.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
}  // namespace ui

// The level's dialog for a respawn the runes do not cover: it says so, and
// OK leads on to the store through the request's callback. Neither button
// takes a tap until the dialog has faded in.
class ShopBuyNotEnoughRuneControl final : public DialogWindow {
public:
    struct Settings : DialogWindow::Settings {
        engine::Ref<ui::Button> cancelBtn;
    };
    void Configure(const Settings& settings);

    void Init(DialogInfo info, Action hideCallback) override;
    void ShowDone() override;

    // Cancel is taken: the dialog is fully shown.
    bool IsCancelEnabled() const;

private:
    void SetCancelEnabled(bool enabled);

    engine::Ref<ui::Button> cancelBtn_;
    engine::ListenHandle cancelClick_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopBuyNotEnoughRuneControl::Settings);

}  // namespace tarnvale
