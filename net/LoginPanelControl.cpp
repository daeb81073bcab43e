/*
 * Drives a login panel: it mirrors the two input fields into loginName_ and password_, reacts to
 * its buttons and shows why a login failed. Configure has to supply the widgets before Init
 * attaches the handlers; widgets that are null are skipped. A connect press that passes its checks
 * sets isLoggining_ and listens for RequestManager's result, which either hides the panel or puts
 * the result's name in the alert label. Either way the listening then ends.
 */
#include "net/LoginPanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(LoginPanelControl::Settings, PanelControl::Settings, connectBtn, startAsGuestBtn,
                              loginInp, passwordInp, alertInfoLbl)
TARNVALE_REGISTER_COMPONENT(LoginPanelControl);

void LoginPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    connectBtn_ = settings.connectBtn;
    startAsGuestBtn_ = settings.startAsGuestBtn;
    loginInp_ = settings.loginInp;
    passwordInp_ = settings.passwordInp;
    alertInfoLbl_ = settings.alertInfoLbl;
}

const char* LoginPanelControl::ResultName(RequestManager::LoginResult result) {
    using R = RequestManager::LoginResult;
    switch (result) {
        case R::NOT_INIT: return "NOT_INIT";
        case R::UNKNOWN_ERROR: return "UNKNOWN_ERROR";
        case R::OK: return "OK";
        case R::PASSWORD_INCORRECT: return "PASSWORD_INCORRECT";
        case R::USER_NOT_FIND: return "USER_NOT_FIND";
        case R::LOCKED: return "LOCKED";
    }
    // Covers a value that none of the cases names.
    return "UNKNOWN_ERROR";
}

void LoginPanelControl::Init() {
    if (loginInp_) {
        // Cleared first so that a second Init doesn't add a second handler; this also removes
        // handlers attached by others.
        loginInp_->OnChange().Clear();
        Listen(loginInp_->OnChange(), [this](const std::string& text) { loginName_ = text; });
    }
    if (passwordInp_) {
        passwordInp_->OnChange().Clear();
        Listen(passwordInp_->OnChange(), [this](const std::string& text) { password_ = text; });
    }
    if (connectBtn_) {
        connectBtn_->OnClick().Clear();
        Listen(connectBtn_->OnClick(), [this] { Login(); });
    }
    if (startAsGuestBtn_) {
        startAsGuestBtn_->OnClick().Clear();
        Listen(startAsGuestBtn_->OnClick(), [this] { LoginWithLastUserName(); });
    }
    // The handlers report only later edits, so text already in the fields is read here.
    ReadInputs();
}

void LoginPanelControl::Show() {
    ReadInputs();
    // Removes the message of an earlier failed attempt.
    if (alertInfoLbl_) alertInfoLbl_->SetText("");
    PanelControl::Show();
}

void LoginPanelControl::Hide() {
    PanelControl::Hide();
    Drop(waiting_);
}

void LoginPanelControl::Reset() {
    if (loginInp_) loginInp_->SetValue("");
    if (passwordInp_) passwordInp_->SetValue("");
}

void LoginPanelControl::Login() {
    // Every press clicks, even one that changes nothing.
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (!CanLogin() || isLoggining_ || !engine::Application::InternetReachableViaLocalAreaNetwork()) return;
    isLoggining_ = true;
    // An older subscription goes first, so one result isn't handled twice.
    Drop(waiting_);
    waiting_ = Listen(RequestManager::OnLoginResult,
                      [this](RequestManager::LoginResult result) { LoginRequestResult(result); });
}

void LoginPanelControl::LoginWithLastUserName() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (CanLogin() && !isLoggining_ && !RequestManager::CanDoRequest()) Hide();
}

void LoginPanelControl::LoginRequestResult(RequestManager::LoginResult result) {
    // The session state decides here, not the result value, which only supplies the text.
    if (RequestManager::IsLoggedIn()) {
        Hide();
    } else if (alertInfoLbl_) {
        alertInfoLbl_->SetText(ResultName(result));
    }
    // Needed after success too: Hide drops the subscription but leaves isLoggining_ set, which
    // would block the next Login.
    StopWaiting();
}

void LoginPanelControl::ReadInputs() {
    if (loginInp_) loginName_ = loginInp_->Value();
    if (passwordInp_) password_ = passwordInp_->Value();
}

void LoginPanelControl::StopWaiting() {
    isLoggining_ = false;
    Drop(waiting_);
}

}  // namespace tarnvale
