/*
 * Drives a message bubble through its tween, with static calls that act on whichever bubble was
 * created last. Showing sets the localized text, plays the tween forward and moves the bubble to
 * the given point; hiding plays the same tween in reverse. No open or closed flag is kept:
 * visibility is read from the panel's alpha. With no live bubble the static calls do nothing, and
 * IsVisible answers false.
 */
#include "adventure/ContinuationPanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "presentation/TweensPlayer.h"
#include "profile/LocalizationExtentions.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ContinuationPanelControl::Settings, root, showTween, message, closeListener, messageTransform,
                     messageTextKey, button)
TARNVALE_REGISTER_COMPONENT(ContinuationPanelControl);

void ContinuationPanelControl::OnCreate() {
    // Relese finds its bubble through Instance, so the reference must be set first or the reset
    // would reach an earlier bubble or none.
    instance_ = engine::Ref<ContinuationPanelControl>(this);
    Relese();
    if (ui::EventListener* open = settings_.button.Get()) {
        // Nothing is captured: the click opens the bubble Instance names at that moment, which
        // need not be the owner of this button.
        Listen(open->OnClick(), [](engine::GameObject& clicked) { Show(clicked.GetTransform()); });
    }
    if (ui::EventListener* close = settings_.closeListener.Get()) {
        Listen(close->OnClick(), [this](engine::GameObject&) {
            AudioManager::PlayGUIsound(GuiSounds::Click);
            Hide();
        });
    }
}

ui::Panel* ContinuationPanelControl::Panel() {
    // Looked up on first use and kept; an empty reference is looked up again on the next call.
    if (!panel_) panel_ = GetGameObject().GetComponentInParent<ui::Panel>();
    return panel_.Get();
}

std::string ContinuationPanelControl::MessageKey() const {
    return LocalizationExtentions::Localized(settings_.messageTextKey);
}

void ContinuationPanelControl::Show(engine::Transform& point) {
    ContinuationPanelControl* bubble = Instance();
    if (bubble == nullptr) return;
    if (ui::Label* message = bubble->settings_.message.Get()) message->SetText(bubble->MessageKey());
    if (TweensPlayer* tween = bubble->settings_.showTween.Get()) {
        tween->SetDelay(0);
        tween->PlayForward();
    }
    if (engine::Transform* moved = bubble->settings_.messageTransform.Get()) moved->SetPosition(point.Position());
}

void ContinuationPanelControl::Hide() {
    TweensPlayer* tween = settings_.showTween.Get();
    if (tween == nullptr) return;
    tween->ResetDelay();
    tween->PlayReverse();
}

void ContinuationPanelControl::HideHint() {
    if (ContinuationPanelControl* bubble = Instance()) bubble->Hide();
}

bool ContinuationPanelControl::IsVisible() {
    ContinuationPanelControl* bubble = Instance();
    const ui::Panel* panel = bubble == nullptr ? nullptr : bubble->Panel();
    return panel != nullptr && panel->Alpha() > 0;
}

void ContinuationPanelControl::Relese() {
    ContinuationPanelControl* bubble = Instance();
    if (bubble == nullptr) return;
    if (TweensPlayer* tween = bubble->settings_.showTween.Get()) {
        tween->ResetDelay();
        tween->ResetForForwardPlaying();
    }
}

}  // namespace tarnvale
