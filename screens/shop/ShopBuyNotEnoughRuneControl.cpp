/*
 * Runs a dialog with a message, an OK action and a cancel button that stays dead until the dialog
 * has appeared. Init fills the text, binds both buttons and switches cancel off; ShowDone switches
 * it on, so Init has to come first. The cancel button's collider is the only record of that state.
 */
#include "screens/shop/ShopBuyNotEnoughRuneControl.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ShopBuyNotEnoughRuneControl::Settings, DialogWindow::Settings, cancelBtn)
TARNVALE_REGISTER_COMPONENT(ShopBuyNotEnoughRuneControl);

void ShopBuyNotEnoughRuneControl::Configure(const Settings& settings) {
    DialogWindow::Configure(settings);
    cancelBtn_ = settings.cancelBtn;
}

void ShopBuyNotEnoughRuneControl::Init(DialogInfo info, Action hideCallback) {
    if (ui::Label* label = WindowSettings().message.Get()) label->SetText(info.sample.description);
    // OK runs the caller's callback first, then hides.
    SetOkAction([this, ok = std::move(info.okCallback)] {
        if (ok) ok();
        Hide();
    });
    Drop(cancelClick_);
    if (ui::Button* cancel = cancelBtn_.Get()) {
        // Init may run again for a new request; emptying the event first keeps a tap from running
        // older handlers as well.
        cancel->OnClick().Clear();
        cancelClick_ = Listen(cancel->OnClick(), [this] {
            // Not before the dialog is fully shown, as the screen would ignore it.
            if (IsCancelEnabled()) Hide();
        });
    }
    SetCancelEnabled(false);
    SetHideCallback(std::move(hideCallback));
}

void ShopBuyNotEnoughRuneControl::ShowDone() {
    DialogWindow::ShowDone();
    // The base class finishes its own showing before cancel starts to take taps.
    SetCancelEnabled(true);
}

bool ShopBuyNotEnoughRuneControl::IsCancelEnabled() const {
    const ui::Button* button = cancelBtn_.Get();
    // With no button, or no widget on it, the answer stays false, so a tap on cancel never hides
    // the dialog.
    if (button == nullptr) return false;
    const auto* widget = button->GetComponent<ui::Widget>();
    return widget != nullptr && widget->HasCollider();
}

void ShopBuyNotEnoughRuneControl::SetCancelEnabled(bool enabled) {
    if (ui::Button* button = cancelBtn_.Get()) {
        if (auto* widget = button->GetComponent<ui::Widget>()) widget->SetColliderEnabled(enabled);
    }
}

}  // namespace tarnvale
