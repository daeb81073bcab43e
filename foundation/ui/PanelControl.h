#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// The base of every screen: the UI panel on its object fades in and out in
// 0.1 s, a four-valued state says where it stands (with an event on every
// assignment), and it may hide itself when it first starts. Derived screens
// bind their buttons in Init and let go in Relese, and wrap Show and Hide.
class PanelControl : public CachedComponent {
public:
    enum class VisualState : std::int32_t { Showing = 0, Show = 1, Hidding = 2, Hide = 3 };

    struct Settings {
        bool hideAtStart = true;
    };
    void Configure(const Settings& settings) { hideAtStart_ = settings.hideAtStart; }

    static constexpr float kFadeSeconds = 0.1f;

    // Raised with the panel on every assignment of the state, a repeated one too.
    engine::Event<void(PanelControl&)>& OnStateChanged() { return onStateChanged_; }

    bool HideAtStart() const { return hideAtStart_; }
    void SetHideAtStart(bool hide) { hideAtStart_ = hide; }

    // The panel's alpha is above 0.
    virtual bool IsVisible();
    bool IsShow() const { return state_ == VisualState::Show; }
    // Activates the object, then fades in.
    virtual void Show();
    virtual void ShowWithoutActive();
    // Fades out, then deactivates the object.
    virtual void Hide();
    // Fades out; the object stays active.
    virtual void HideWithoutActive();
    virtual void Init() {}
    virtual void Relese() {}
    virtual void ShowDone();
    virtual void HideDone();
    virtual void HideWithoutActiveDone();

    VisualState State() const { return state_; }
    void SetState(VisualState state);
    // The UI panel on the same object, found on first use; nullptr (logged)
    // when the object has none.
    ui::Panel* Panel();

protected:
    void OnCreate() override;
    // The first-start handler: derived screens that override it call this
    // one so hideAtStart still applies.
    void OnStart() override;
    void OnDestroy() override;

private:
    using Done = void (PanelControl::*)();
    void Fade(float alpha, Done done);

    engine::Event<void(PanelControl&)> onStateChanged_;
    engine::Ref<ui::Panel> panel_;
    VisualState state_ = VisualState::Hide;
    bool hideAtStart_ = true;
    bool panelMissingLogged_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(PanelControl::Settings);

}  // namespace tarnvale
