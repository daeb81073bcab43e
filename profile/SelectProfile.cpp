#include "profile/SelectProfile.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/flow/MenuRequests.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(SelectProfile::Settings, PanelControl::Settings, messageKey, message, useClientProfileBtn,
                              useServerProfileBtn)
TARNVALE_REGISTER_COMPONENT(SelectProfile);

namespace {

void AskSelectProfileMenu(engine::StaticEvent<void()>& request, const char* operation) {
    if (!ActionExtension::SafeInvoke(request)) Console::Error("SelectProfile", operation, "no menu to ask");
}

}  // namespace

void SelectProfile::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    messageKey_ = settings.messageKey;
    message_ = settings.message;
    useClientProfileBtn_ = settings.useClientProfileBtn;
    useServerProfileBtn_ = settings.useServerProfileBtn;
}

void SelectProfile::OnStart() {
    PanelControl::OnStart();
    Listen(PlayersManager::OnDetectTwoProfile,
           [this](const std::string& date, std::function<void()> client, std::function<void()> server) {
               DetectTwoProfile(date, std::move(client), std::move(server));
           });
}

void SelectProfile::DetectTwoProfile(const std::string& /*lastChandeData*/,
                                     std::function<void()> useClientProfileCallback,
                                     std::function<void()> useServerProfileCallback) {
    // A later question replaces an unanswered one.
    useClientProfile_ = std::move(useClientProfileCallback);
    useServerProfile_ = std::move(useServerProfileCallback);
    if (message_) message_->SetText(LocalizationExtentions::Localized(messageKey_));
    Drop(clientClick_);
    Drop(serverClick_);
    if (useClientProfileBtn_) {
        useClientProfileBtn_->OnClick().Clear();
        clientClick_ = Listen(useClientProfileBtn_->OnClick(), [this] { UseClientProfile(); });
    }
    if (useServerProfileBtn_) {
        useServerProfileBtn_->OnClick().Clear();
        serverClick_ = Listen(useServerProfileBtn_->OnClick(), [this] { UseServerProfile(); });
    }
    AskSelectProfileMenu(MenuRequests::NeedShowSelectProfile, "DetectTwoProfile()");
}

void SelectProfile::UseClientProfile() { Choose(useClientProfileBtn_, useClientProfile_); }

void SelectProfile::UseServerProfile() { Choose(useServerProfileBtn_, useServerProfile_); }

void SelectProfile::Choose(engine::Ref<ui::Button>& button, std::function<void()>& chosen) {
    if (!chosen) return;  // answered already: the other button does nothing
    if (button) button->OnClick().Clear();
    std::function<void()> callback = std::move(chosen);
    useClientProfile_ = nullptr;
    useServerProfile_ = nullptr;
    callback();
    AskSelectProfileMenu(MenuRequests::NeedShowPrevious, "Choose()");
}

}  // namespace tarnvale
