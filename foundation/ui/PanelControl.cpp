#include "foundation/ui/PanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(PanelControl::Settings, hideAtStart)
TARNVALE_REGISTER_COMPONENT(PanelControl);

ui::Panel* PanelControl::Panel() {
    if (!panel_) panel_ = GetComponent<ui::Panel>();
    if (!panel_ && !panelMissingLogged_) {
        panelMissingLogged_ = true;
        Console::Error("PanelControl", "Panel()", "no UI panel on the object", GetGameObject().Name());
    }
    return panel_.Get();
}

bool PanelControl::IsVisible() {
    const ui::Panel* panel = Panel();
    return panel && panel->Alpha() > 0;
}

void PanelControl::SetState(VisualState state) {
    state_ = state;
    onStateChanged_.Raise(*this);
}

void PanelControl::OnCreate() {
    SetState(IsVisible() ? VisualState::Show : VisualState::Hide);
    Init();
}

void PanelControl::OnStart() {
    if (hideAtStart_) Hide();
}

void PanelControl::OnDestroy() { Relese(); }

void PanelControl::Show() {
    GetGameObject().SetActive(true);
    ShowWithoutActive();
}

void PanelControl::ShowWithoutActive() {
    SetState(VisualState::Showing);
    Fade(1, &PanelControl::ShowDone);
}

void PanelControl::Hide() {
    SetState(VisualState::Hidding);
    Fade(0, &PanelControl::HideDone);
}

void PanelControl::HideWithoutActive() {
    SetState(VisualState::Hidding);
    Fade(0, &PanelControl::HideWithoutActiveDone);
}

void PanelControl::ShowDone() { SetState(VisualState::Show); }

void PanelControl::HideDone() {
    GetGameObject().SetActive(false);
    SetState(VisualState::Hide);
}

void PanelControl::HideWithoutActiveDone() { SetState(VisualState::Hide); }

void PanelControl::Fade(float alpha, Done done) {
    // A screen without its UI panel is a set-up error: logged once by
    // Panel(), and nothing fades.
    if (!Panel()) return;
    // One alpha tween per object: a new fade takes over from wherever the
    // alpha stands, and only its own done operation runs.
    ui::AlphaTween& tween = ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, alpha);
    tween.OnFinished().Clear();
    // A tween waits for its object to be active: a panel hidden while it is
    // off screen (its object or a parent inactive) would never finish hiding,
    // so it is hidden at once.
    if (alpha <= 0 && !GetGameObject().ActiveInHierarchy()) {
        tween.Stop();
        tween.Sample(1);
        (this->*done)();
        return;
    }
    tween.OnFinished().Add(*this, [this, done] { (this->*done)(); });
}

}  // namespace tarnvale
