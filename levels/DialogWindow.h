#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "levels/DialogInfo.h"
#include "levels/DialogWindowType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace ui
class UILabelLocalization;

// The base of the level's dialog windows: a window fades in and out in
// 0.25 s, blocks the touches behind it while it is up, and takes OK only
// once it is fully shown. The kinds say what a page shows and what OK does.
class DialogWindow : public engine::Component {
public:
    using Action = std::function<void()>;

    struct Settings {
        // The window's type; scene data keeps "type" for the component's kind.
        DialogWindowType windowType = DialogWindowType::TutorialDialog;
        // Covers the screen behind the window.
        engine::Ref<ui::Widget> inputLimit;
        engine::Ref<ui::Label> title;
        engine::Ref<ui::Label> message;
        engine::Ref<ui::Sprite> icon;
        // Its hit area is the switch that lets it be pressed.
        engine::Ref<ui::Button> okButton;
        engine::Ref<UILabelLocalization> okButtonTitle;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr float kFadeSeconds = 0.25f;

    DialogWindowType Type() const { return settings_.windowType; }
    // The window's opacity is above 0.
    virtual bool IsShow() const;
    // Takes the request and what to run once the window has hidden.
    virtual void Init(DialogInfo info, Action hideCallback) = 0;
    // Fades in after `delay` seconds; touches behind are blocked at once.
    virtual void Show(float delay);
    // Fades out; a second call during the fade restarts it and hides once.
    virtual void Hide();
    virtual void ShowDone();
    virtual void HideDone();

    // OK is taken: the window is fully shown.
    bool IsOkEnabled() const;
    const Settings& WindowSettings() const { return settings_; }

protected:
    // The OK button's click list becomes `onOk` alone, not taken until shown.
    void SetOkAction(Action onOk);
    // Title, text and (when `withIcon`) the icon of the page.
    void ShowPlainPage(const DialogSample& page, bool withIcon);
    // A one-page request: its page shown, its OK runs the request's callback and hides the window.
    void InitOnePage(DialogInfo info, Action hideCallback, bool withIcon);
    void SetOkEnabled(bool enabled);
    void SetInputLimit(bool enabled);
    void SetHideCallback(Action hideCallback) { hideCallback_ = std::move(hideCallback); }

private:
    void Fade(float to, float delay, void (DialogWindow::*done)());

    Settings settings_;
    Action hideCallback_;
    engine::ListenHandle okClick_;
};

void to_json(nlohmann::json& j, const DialogWindowType& type);
void from_json(const nlohmann::json& j, DialogWindowType& type);
TARNVALE_UI_DECLARE_SETTINGS(DialogWindow::Settings);

}  // namespace tarnvale
