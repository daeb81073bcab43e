#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class ServerDoesntAvaliableControl;

// The prompt before an online mode: a social login, then the step the caller
// gave it. It stays as the scene has it when it starts (the scene keeps it
// inactive until its first Show).
class NeedLoginFBControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ServerDoesntAvaliableControl> serverDoesntAvaliablePanel;
        engine::Ref<ui::Button> loginToFbBtn;
        engine::Ref<ui::Button> cancelBtn;
        engine::Ref<ui::EventListener> backgroundListener;
    };
    void Configure(const Settings& settings);

    // Only a prompt with a callback is worth showing.
    void Show() override {}
    void Show(std::function<void()> loginCallback);
    bool HasCallback() const { return static_cast<bool>(loginSuccessfulCallback_); }

    void LoginToFacebook();
    void Cancel();
    void ClosePanel(engine::GameObject& source, bool pressed);
    void LoginSuccessful(const std::string& fbId);
    void LoginFailed();
    // A login of this prompt is under way.
    bool IsWaitingForLogin() const { return IsListening(loginSuccess_); }

protected:
    // Binds the buttons; unlike the base it does not hide the panel.
    void OnStart() override;

private:
    void DropLoginSubscriptions();
    void SetCancelEnabled(bool enabled);

    engine::Ref<ServerDoesntAvaliableControl> serverDoesntAvaliablePanel_;
    engine::Ref<ui::Button> loginToFbBtn_;
    engine::Ref<ui::Button> cancelBtn_;
    engine::Ref<ui::EventListener> backgroundListener_;
    std::function<void()> loginSuccessfulCallback_;
    engine::ListenHandle loginSuccess_;
    engine::ListenHandle loginFail_;
};

TARNVALE_UI_DECLARE_SETTINGS(NeedLoginFBControl::Settings);

}  // namespace tarnvale
