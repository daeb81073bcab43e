#pragma once

#include <string>

#include "foundation/ui/PanelControl.h"
#include "net/RequestManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextEntry.h"

namespace tarnvale {

// The login screen: a name, a password, a connect button and a button to go
// on as a guest. It sends nothing itself; it waits for the next login result
// the request layer raises and closes once the player is logged in, or shows
// the result's name.
class LoginPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> connectBtn;
        engine::Ref<ui::Button> startAsGuestBtn;
        engine::Ref<ui::TextEntry> loginInp;
        engine::Ref<ui::TextEntry> passwordInp;
        engine::Ref<ui::Label> alertInfoLbl;
    };
    void Configure(const Settings& settings);

    bool CanLogin() const { return !loginName_.empty() && !password_.empty(); }
    bool IsLoggining() const { return isLoggining_; }
    const std::string& LoginName() const { return loginName_; }

    void Init() override;
    void Show() override;
    void Hide() override;
    void Reset();
    void Login();
    void LoginWithLastUserName();
    void LoginRequestResult(RequestManager::LoginResult result);

    // The result's member name, as the label shows it.
    static const char* ResultName(RequestManager::LoginResult result);

private:
    void ReadInputs();
    void StopWaiting();

    engine::Ref<ui::Button> connectBtn_;
    engine::Ref<ui::Button> startAsGuestBtn_;
    engine::Ref<ui::TextEntry> loginInp_;
    engine::Ref<ui::TextEntry> passwordInp_;
    engine::Ref<ui::Label> alertInfoLbl_;
    std::string loginName_;
    // Kept in memory only, never logged.
    std::string password_;
    bool isLoggining_ = false;
    // The login result is listened to only while one is awaited, so this
    // subscription comes and goes with the waiting; it dies with the panel.
    engine::ListenHandle waiting_;
};

TARNVALE_UI_DECLARE_SETTINGS(LoginPanelControl::Settings);

}  // namespace tarnvale
