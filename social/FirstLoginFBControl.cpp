#include "social/FirstLoginFBControl.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/flow/FirstStartManager.h"
#include "foundation/tools/Console.h"
#include "net/NetworkConnection.h"
#include "online/ServerDoesntAvaliableControl.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "profile/AtlasesManager.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "social/FacebookManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(FirstLoginFBControl::Settings, serverDoesntAvaliablePanel, skipBtn, loginToFbBtn, background,
                     posters)
TARNVALE_REGISTER_COMPONENT(FirstLoginFBControl);

UITextures FirstLoginFBControl::LastPoster() {
    return static_cast<UITextures>(
        engine::StoredPreferences::GetInt(LAST_SETTED_POSTER_KEY, static_cast<int>(UITextures::Poster_1)));
}

void FirstLoginFBControl::SetLastPoster(UITextures poster) {
    engine::StoredPreferences::SetInt(LAST_SETTED_POSTER_KEY, static_cast<int>(poster));
}

void FirstLoginFBControl::OnStart() {
    if (!FirstStartManager::IsFirstRun()) return;
    if (ui::Button* skip = settings_.skipBtn.Get()) {
        skip->OnClick().Clear();
        Listen(skip->OnClick(), [this] { Skip(); });
    }
    if (ui::Button* login = settings_.loginToFbBtn.Get()) {
        login->OnClick().Clear();
        Listen(login->OnClick(), [this] { LoginToFacebook(); });
    }
    SetRandomPoster();
    Show();
}

void FirstLoginFBControl::SetRandomPoster() {
    if (!settings_.posters.empty()) {
        std::vector<UITextures> choice = settings_.posters;
        const auto last = std::find(choice.begin(), choice.end(), LastPoster());
        if (last != choice.end()) choice.erase(last);
        if (!choice.empty()) {
            const int pick = PosterRandom().Range(0, static_cast<int>(choice.size()));
            SetLastPoster(choice[static_cast<std::size_t>(pick)]);
        }
    }
    ui::TextureWidget* background = settings_.background.Get();
    if (background == nullptr) return;
    AtlasesManager* atlases = AtlasesManager::ExistingInstance();
    const ui::TextureInfo* texture =
        atlases != nullptr ? atlases->GetTexture(LastPoster())
                           : ui::AtlasCatalogue::FindTexture(AtlasesManager::GetTextureNameByEnum(LastPoster()));
    if (texture == nullptr) {
        Console::Warning("FirstLoginFBControl", "SetRandomPoster()", "no texture for the poster",
                         static_cast<int>(LastPoster()));
        return;
    }
    background->SetTexture(texture->path);
    Console::Log("FirstLoginFBControl", "SetRandomPoster()", "the first-run poster", ToString(LastPoster()), "shows");
}

engine::RandomSource& FirstLoginFBControl::PosterRandom() {
    if (!posterRandom_->has_value()) posterRandom_ = engine::RandomSource(engine::Runtime::Current().Options().seed);
    return **posterRandom_;
}

void FirstLoginFBControl::Show() {
    GetGameObject().SetActive(true);
    if (auto* widget = GetComponent<ui::Widget>()) widget->SetAlpha(1.0f);
}

void FirstLoginFBControl::Hide() {
    if (auto* widget = GetComponent<ui::Widget>()) widget->SetAlpha(0.0f);
    GetGameObject().SetActive(false);
}

void FirstLoginFBControl::LoginToFacebook() {
    if (!NetworkConnection::IsServerAvaliable()) {
        Console::Log("FirstLoginFBControl", "LoginToFacebook()", "the game server is unreachable; no login");
        if (ServerDoesntAvaliableControl* popup = settings_.serverDoesntAvaliablePanel.Get()) popup->Show();
        Hide();
        return;
    }
    DropLoginSubscriptions();
    loginSuccess_ =
        Listen(FacebookManager::OnLoginSuccessful, [this](const std::string& fbId) { LoginSuccessful(fbId); });
    loginFail_ = Listen(FacebookManager::OnLoginFailed, [this] { LoginFailed(); });
    if (FacebookManager::TryLogin("First start")) {
        SetSkipEnabled(false);
        return;
    }
    DropLoginSubscriptions();
    FacebookManager::Init();
}

void FirstLoginFBControl::LoginSuccessful(const std::string& fbId) {
    DropLoginSubscriptions();
    DropProfileSubscriptions();
    rewriteOnClient_ = Listen(PlayersManager::OnCurrentPlayerRewriteOnClient, [this] { PlayerRewriteOnClient(); });
    rewriteOnServer_ = Listen(PlayersManager::OnCurrentPlayerRewriteOnServer, [this] { PlayerRewriteOnServer(); });
    createOnServer_ = Listen(PlayersManager::OnCurrentPlayerCreateOnServer, [this] { PlayerCreateOnServer(); });
    Console::Log("FirstLoginFBControl", "LoginSuccessful()", "logged in as", engine::AsciiText::Printable(fbId),
                 "; waiting for the server's profile");
    Hide();
}

void FirstLoginFBControl::PlayerRewriteOnClient() {
    DropProfileSubscriptions();
    Console::Log("FirstLoginFBControl", "PlayerRewriteOnClient()", "the account has progress; no tutorial");
    Hide();
}

void FirstLoginFBControl::PlayerRewriteOnServer() {
    DropProfileSubscriptions();
    Console::Log("FirstLoginFBControl", "PlayerRewriteOnServer()", "the account has progress; no tutorial");
    Hide();
}

void FirstLoginFBControl::PlayerCreateOnServer() {
    DropProfileSubscriptions();
    Console::Log("FirstLoginFBControl", "PlayerCreateOnServer()",
                 "the server created the profile; the tutorial starts");
    StartTutorial();
    Hide();
}

void FirstLoginFBControl::LoginFailed() {
    DropLoginSubscriptions();
    Console::Log("FirstLoginFBControl", "LoginFailed()", "no login; the tutorial starts");
    StartTutorial();
    Hide();
}

void FirstLoginFBControl::Skip() {
    AudioManager::PlayGUIsound(GuiSounds::Start);
    Console::Log("FirstLoginFBControl", "Skip()", "skipped; the tutorial starts");
    StartTutorial();
    Hide();
}

void FirstLoginFBControl::StartTutorial() {
    MenuManager* menu = MenuManager::ExistingInstance();
    if (menu == nullptr) {
        Console::Error("FirstLoginFBControl", "StartTutorial()", "no menu manager; the tutorial cannot start");
        return;
    }
    menu->StartTutorialGame();
}

void FirstLoginFBControl::DropLoginSubscriptions() {
    Drop(loginSuccess_);
    Drop(loginFail_);
}

void FirstLoginFBControl::DropProfileSubscriptions() {
    Drop(rewriteOnClient_);
    Drop(rewriteOnServer_);
    Drop(createOnServer_);
}

void FirstLoginFBControl::SetSkipEnabled(bool enabled) {
    if (ui::Button* skip = settings_.skipBtn.Get()) skip->SetIsEnabled(enabled);
}

}  // namespace tarnvale
