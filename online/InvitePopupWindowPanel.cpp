/*
 * Hides the invitation popup by fading its alpha to zero and unbinding its buttons. IsShow and
 * Hide both reach the UI panel through Panel(), which looks it up on first use and keeps it.
 */
#include "online/InvitePopupWindowPanel.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(InvitePopupWindowPanel::Settings, userName, difficulty, waves, runes, playButton, cancelButton)
TARNVALE_REGISTER_COMPONENT(InvitePopupWindowPanel);

ui::Panel* InvitePopupWindowPanel::Panel() {
    // A failed lookup is not remembered, so the next call tries again.
    if (!panel_) panel_ = GetComponent<ui::Panel>();
    return panel_.Get();
}

bool InvitePopupWindowPanel::IsShow() {
    const ui::Panel* panel = Panel();
    // A popup that is still fading out counts as shown until its alpha reaches 0.
    return panel != nullptr && panel->Alpha() > 0;
}

void InvitePopupWindowPanel::Hide() {
    // Unbound before the fade starts, so clicks on a fading popup do nothing.
    if (ui::Button* play = settings_.playButton.Get()) play->OnClick().Clear();
    if (ui::Button* cancel = settings_.cancelButton.Get()) cancel->OnClick().Clear();
    if (Panel() == nullptr) {
        Console::Error("InvitePopupWindowPanel", "Hide()", "no UI panel on", GetGameObject().Name());
        return;
    }
    ui::AlphaTween& tween = ui::AlphaTween::Start(GetGameObject(), kHideSeconds, 0);
    tween.OnFinished().Clear();
    // A tween waits for its object to be active: an inactive popup is hidden at once.
    if (!GetGameObject().ActiveInHierarchy()) {
        // Stopped so the fade doesn't run later, then sampled at its end point. HideDone is called
        // directly because this path adds no finish handler.
        tween.Stop();
        tween.Sample(1);
        HideDone();
        return;
    }
    tween.OnFinished().Add(*this, [this] { HideDone(); });
}

}  // namespace tarnvale
