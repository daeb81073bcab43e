/*
 * Runs the login prompt: Show stores the caller's next step, and LoginToFacebook either finishes
 * at once for a user already logged in or subscribes to the login events and waits. Success hides
 * the prompt and runs the stored step; failure hides it without running anything. The cancel
 * button is disabled during a login this prompt started, so each way out of one enables it again.
 */
#include "social/NeedLoginFBControl.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "net/NetworkConnection.h"
#include "online/ServerDoesntAvaliableControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "screens/MenuManager.h"
#include "social/FacebookManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(NeedLoginFBControl::Settings, PanelControl::Settings, serverDoesntAvaliablePanel,
                              loginToFbBtn, cancelBtn, backgroundListener)
TARNVALE_REGISTER_COMPONENT(NeedLoginFBControl);

// The base takes its own part of the settings; the references added by this class are copied one
// by one, so a new one needs a line here.
void NeedLoginFBControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    serverDoesntAvaliablePanel_ = settings.serverDoesntAvaliablePanel;
    loginToFbBtn_ = settings.loginToFbBtn;
    cancelBtn_ = settings.cancelBtn;
    backgroundListener_ = settings.backgroundListener;
}

void NeedLoginFBControl::OnStart() {
    if (ui::Button* login = loginToFbBtn_.Get()) {
        // Handlers already on the button are removed first, so one press starts one login.
        login->OnClick().Clear();
        Listen(login->OnClick(), [this] { LoginToFacebook(); });
    }
    if (ui::Button* cancel = cancelBtn_.Get()) {
        cancel->OnClick().Clear();
        Listen(cancel->OnClick(), [this] { Cancel(); });
    }
    if (ui::EventListener* background = backgroundListener_.Get()) {
        Listen(background->OnPress(),
               [this](engine::GameObject& source, bool pressed) { ClosePanel(source, pressed); });
    }
}

void NeedLoginFBControl::Show(std::function<void()> loginCallback) {
    loginSuccessfulCallback_ = std::move(loginCallback);
    // A login that ended while the prompt was away must not leave cancel dead.
    SetCancelEnabled(true);
    PanelControl::Show();
}

void NeedLoginFBControl::LoginToFacebook() {
    if (!NetworkConnection::IsServerAvaliable()) {
        Console::Log("NeedLoginFBControl", "LoginToFacebook()", "the game server is unreachable; no login");
        if (ServerDoesntAvaliableControl* popup = serverDoesntAvaliablePanel_.Get()) popup->Show();
        // The callback stays stored but is not run: without the server the step after login is not
        // taken.
        Hide();
        return;
    }
    if (FacebookManager::IsLoggedIn()) {
        LoginSuccessful(FacebookManager::MyUserId().value_or(""));
        return;
    }
    // A second press must not leave two success listeners behind, or one login would run the
    // callback twice.
    DropLoginSubscriptions();
    // Subscribed before TryLogin, so that no outcome reported after the attempt starts can be
    // missed.
    loginSuccess_ =
        Listen(FacebookManager::OnLoginSuccessful, [this](const std::string& fbId) { LoginSuccessful(fbId); });
    loginFail_ = Listen(FacebookManager::OnLoginFailed, [this] { LoginFailed(); });
    if (FacebookManager::TryLogin("Before start Multiplayer game")) {
        SetCancelEnabled(false);
        return;
    }
    // The SDK is not ready or a login runs: the next press may succeed.
    DropLoginSubscriptions();
    // The prompt stays open with cancel still enabled, and with the subscriptions gone
    // IsWaitingForLogin is false again.
    FacebookManager::Init();
}

void NeedLoginFBControl::LoginSuccessful(const std::string& /*fbId*/) {
    DropLoginSubscriptions();
    SetCancelEnabled(true);
    // Hiding comes before the callback; the other way round it would hide a prompt that the
    // callback had just shown again.
    Hide();
    if (loginSuccessfulCallback_) {
        // The callback may show this prompt again with a new one.
        const std::function<void()> callback = loginSuccessfulCallback_;
        callback();
    }
}

void NeedLoginFBControl::LoginFailed() {
    DropLoginSubscriptions();
    SetCancelEnabled(true);
    Hide();
}

void NeedLoginFBControl::Cancel() {
    // The background reports both the press and its release: only the first
    // one closes, or the menu would go back two screens.
    if (State() == VisualState::Hidding || State() == VisualState::Hide) return;
    AudioManager::PlayGUIsound(GuiSounds::ClickBackward);
    // ExistingInstance may give null, in which case the prompt just closes and no earlier screen
    // is asked for.
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowPrevious();
    Hide();
}

// Press and release both lead to Cancel, which relies on the panel's state to ignore the second.
void NeedLoginFBControl::ClosePanel(engine::GameObject& /*source*/, bool /*pressed*/) { Cancel(); }

void NeedLoginFBControl::DropLoginSubscriptions() {
    Drop(loginSuccess_);
    Drop(loginFail_);
}

void NeedLoginFBControl::SetCancelEnabled(bool enabled) {
    if (ui::Button* cancel = cancelBtn_.Get()) cancel->SetIsEnabled(enabled);
}

}  // namespace tarnvale
