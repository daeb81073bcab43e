/*
 * Runs the settings panel: language, sound, Facebook login and the way back to the previous menu
 * screen. Init fills the version and the language popup and connects the buttons; Show refreshes
 * what may have changed and arms a listener that leaves the panel on a login event. Volume and
 * login state are not stored here but read from their managers whenever an icon or title is
 * updated. Leaving goes through Back, which disarms the listener and asks MenuManager for the
 * previous screen.
 */
#include "screens/SettingsPanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/Bundle.h"
#include "foundation/tools/Console.h"
#include "net/NetworkConnection.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "profile/LocalizationManager.h"
#include "screens/MenuManager.h"
#include "social/FacebookManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(SettingsPanelControl::Settings, PanelControl::Settings, serverDoesntAvaliablePanel, fbBtn,
                              fbLoginKey, fbLogoutKey, fbTitle, volumeBtn, volumeOnSprt, volumeOffSprt, backBtn, popup,
                              versionLbl)
TARNVALE_REGISTER_COMPONENT(SettingsPanelControl);

// The base class keeps its own part of the settings, so both copies are needed.
void SettingsPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

// Each widget is optional, and a missing one only drops its own feature.
void SettingsPanelControl::Init() {
    if (ui::Label* version = settings_.versionLbl.Get()) {
        version->SetText("v. " + std::to_string(Bundle::VersionCode()));
    }
    if (Popup* popup = settings_.popup.Get()) {
        LocalizationManager& localization = LocalizationManager::Instance();
        // The popup gets the languages and the current one before its selection event is
        // connected, so the listener hears only later selections.
        popup->Init(localization.Languages(), localization.LocaleValue());
        Listen(popup->SelectValue(), [this](const std::string& language) { UpdateLanguage(language); });
        Listen(popup->ShowedPopup(), [] { AudioManager::PlayGUIsound(GuiSounds::Click); });
    }
    if (ui::Button* volume = settings_.volumeBtn.Get()) {
        // Handlers already on the button are removed first; two toggles on one click would cancel
        // each other out.
        volume->OnClick().Clear();
        Listen(volume->OnClick(), [this] { ChangeSoundState(); });
    }
    if (ui::EventListener* back = settings_.backBtn.Get()) {
        // Cleared for the same reason: a doubled handler would go back two screens.
        back->OnClick().Clear();
        Listen(back->OnClick(), [this](engine::GameObject&) { Back(); });
    }
    // Sets the title now; the listener below keeps it in step with later logins and logouts.
    UpdateFBButton();
    Listen(FacebookManager::OnLoginStatusChanged, [this] { UpdateFBButton(); });
    if (ui::Button* fb = settings_.fbBtn.Get()) Listen(fb->OnClick(), [this] { ClickFacebook(); });
}

// Ends the listener armed by Show, so a login finishing later does not move the menu.
void SettingsPanelControl::Relese() { Drop(backOnLogin_); }

void SettingsPanelControl::Show() {
    // Activated before the base class shows the panel. The icons and the title are refreshed in
    // between, so they are current by then.
    GetGameObject().SetActive(true);
    UpdateVolumeIcons();
    UpdateFBButton();
    // Replaced, not added: however often the panel is shown, one finished
    // login takes the menu back once.
    Drop(backOnLogin_);
    backOnLogin_ = Listen(FacebookManager::OnLoginStatusChanged, [this] { Back(); });
    PanelControl::Show();
}

// Exactly one of the two icons is active, chosen by the volume read from AudioManager.
void SettingsPanelControl::UpdateVolumeIcons() {
    // ChangeSoundState uses the same test, so the icon and the next toggle agree on what counts as
    // on.
    const bool on = AudioManager::GetVolume(SoundCategories::Global) > kSoundOffVolume;
    if (engine::GameObject* icon = settings_.volumeOnSprt.Get()) icon->SetActive(on);
    if (engine::GameObject* icon = settings_.volumeOffSprt.Get()) icon->SetActive(!on);
}

void SettingsPanelControl::UpdateFBButton() {
    ui::Label* title = settings_.fbTitle.Get();
    if (title == nullptr) return;
    // The title names the action a click would take: the logout text when logged in, the login
    // text otherwise.
    title->SetText(
        LocalizationManager::GetText(FacebookManager::IsLoggedIn() ? settings_.fbLogoutKey : settings_.fbLoginKey));
}

void SettingsPanelControl::UpdateLanguage(const std::string& language) {
    LocalizationManager::Instance().SelectLanguage(language);
    // The title was set as finished text, so it has to be looked up again, after the new language
    // is selected.
    UpdateFBButton();
}

void SettingsPanelControl::ChangeSoundState() {
    const bool on = AudioManager::GetVolume(SoundCategories::Global) > kSoundOffVolume;
    // Toggles between silence and full volume. A level in between, such as 0.5 when that is above
    // kSoundOffVolume, goes to 0 and comes back as 1, not 0.5.
    AudioManager::SetGlobalVolume(SoundCategories::Global, on ? 0.0f : 1.0f);
    UpdateVolumeIcons();
    // Played after the change, so the click is requested with the new volume already set.
    AudioManager::PlayGUIsound(GuiSounds::Click);
}

// Checks in order that the server can be reached and that the SDK is ready, and only then logs in
// or out. Each failed check ends the click.
void SettingsPanelControl::ClickFacebook() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (!NetworkConnection::IsServerAvaliable()) {
        if (PanelControl* panel = settings_.serverDoesntAvaliablePanel.Get()) {
            panel->Show();
        } else {
            Console::Error("SettingsPanelControl", "ClickFacebook()", "no server-unavailable panel set");
        }
        return;
    }
    // The player taps again once the SDK is ready.
    if (!FacebookManager::IsInitialized()) {
        // Only starts the initialisation; this click does not go on to a login.
        FacebookManager::Init();
        return;
    }
    // The same button serves both directions. The result is ignored here because the title and the
    // return to the menu follow OnLoginStatusChanged.
    if (FacebookManager::IsLoggedIn()) {
        (void)FacebookManager::TryLogout(kPlace);
    } else {
        (void)FacebookManager::TryLogin(kPlace);
    }
}

void SettingsPanelControl::Back() {
    // Dropped before leaving, so a login that finishes after the player has gone back does not
    // take the menu back a second time.
    Drop(backOnLogin_);
    AudioManager::PlayGUIsound(GuiSounds::ClickWhoosh);
    if (MenuManager* menu = MenuManager::Instance()) menu->OnShowPrevious();
}

}  // namespace tarnvale
