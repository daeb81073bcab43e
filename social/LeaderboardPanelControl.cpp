/*
 * Fills the player's card and switches between the board tabs. Init wires the buttons and events
 * and starts the country and picture parts; OnStart fills the card if the profile was loaded
 * earlier, and Show picks a tab, refreshes the lists and opens the panel. Name, country and
 * picture may each arrive late, so each has its own subscription, dropped when its data is shown.
 */
#include "social/LeaderboardPanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/Helper.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "presentation/AudioManager.h"
#include "profile/AtlasesManager.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "social/LeaderboardManager.h"
#include "social/LeaderboardTab.h"
#include "social/LeaderboardTabButton.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(LeaderboardPanelControl::Settings, PanelControl::Settings, backBtn, avatar,
                              avatarMaterialTemplate, nameTitle, points, countryTitle, bittleTitle, victoryTitle,
                              countryFlag, bittleTitleKey, victoryTitleKey, tabsButtons, heroAvatar, chooseHeroBtn)
TARNVALE_REGISTER_COMPONENT(LeaderboardPanelControl);

namespace {

void SetLabel(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* target = label.Get()) target->SetText(text);
}

}  // namespace

// The base takes its own part of the settings, while settings_ keeps the full set for this class.
void LeaderboardPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

void LeaderboardPanelControl::Init() {
    if (ui::Button* back = settings_.backBtn.Get()) {
        // Clearing first leaves this handler as the only one, so a click acts once. It removes
        // handlers added by others too, so those must be added after Init.
        back->OnClick().Clear();
        Listen(back->OnClick(), [this] {
            AudioManager::PlayGUIsound(GuiSounds::ClickBackward);
            // The click only raises the event; hiding the panel is left to whoever listens.
            ActionExtension::SafeInvoke(OnHidePanel);
        });
    }
    if (ui::Button* chooseHero = settings_.chooseHeroBtn.Get()) {
        chooseHero->OnClick().Clear();
        Listen(chooseHero->OnClick(), [this] { OpenChooseHero(); });
    }
    Listen(LeaderboardTabButton::OnTabClicked, [this](LeaderboardType type) { ShowTab(type); });
    Listen(SelectHeroManager::OnSelectHero,
           [this](SelectHeroManager::HeroInfoContainer& hero) { UpdateHeroIcon(hero); });
    // The handle is kept so that UpdateUserInfo can end the subscription after the first profile.
    profileLoaded_ = Listen(FacebookManager::OnProfileLoadSuccessful,
                            [this](const FacebookManager::Dictionary& profile) { UpdateUserInfo(profile); });
    InitCountry();
    InitPicture();
}

void LeaderboardPanelControl::OnStart() {
    PanelControl::OnStart();
    // A profile loaded before Init subscribed raises no event for this panel, so the card is
    // filled directly.
    if (FacebookManager::IsProfileLoaded()) UpdateUserInfo(*FacebookManager::Profile());
}

// Prepares everything before the panel is opened: the tab, the hero icon, then the content of
// every tab, not just the chosen one. Later tab clicks therefore only need ShowTab. The row count
// is gathered for the log alone.
void LeaderboardPanelControl::Show(LeaderboardType leaderboardType) {
    currentType_ = leaderboardType;
    ShowTab(leaderboardType);
    if (const SelectHeroManager::HeroInfoContainer* hero = SelectHeroManager::SelectedHero()) {
        ShowHeroIcon(hero->Type());
    } else {
        // With no hero container to ask, the selected type alone decides the icon.
        ShowHeroIcon(SelectHeroManager::SelectedHeroType());
    }
    int rows = 0;
    for (const engine::Ref<LeaderboardTabButton>& button : settings_.tabsButtons) {
        LeaderboardTabButton* tabButton = button.Get();
        // A button slot left empty, or a button without a tab, is passed over.
        if (tabButton == nullptr || tabButton->Tab() == nullptr) continue;
        tabButton->Tab()->Init();
        rows += static_cast<int>(LeaderboardManager::GetUsersBy(tabButton->Tab()->Type()).size());
    }
    auto text = [](const engine::Ref<ui::Label>& label) {
        return label ? engine::AsciiText::Printable(label->Text()) : std::string();
    };
    Console::Log("LeaderboardPanelControl", "Show()", "the leaderboard opens on", ToString(leaderboardType), "with",
                 rows, "rows; card:", text(settings_.nameTitle), "|", text(settings_.bittleTitle), "|",
                 text(settings_.victoryTitle), "| points", text(settings_.points));
    // Must name the base class, since this class's own Show() without arguments is empty.
    PanelControl::Show();
}

// Reached from Show and from tab clicks. Buttons of other types are hidden in the same pass, so
// the former tab needs no separate closing.
void LeaderboardPanelControl::ShowTab(LeaderboardType leaderboardType) {
    currentType_ = leaderboardType;
    for (const engine::Ref<LeaderboardTabButton>& button : settings_.tabsButtons) {
        LeaderboardTabButton* tabButton = button.Get();
        if (tabButton == nullptr) continue;
        if (tabButton->Type() == leaderboardType) {
            tabButton->Show();
        } else {
            tabButton->Hide();
        }
    }
}

void LeaderboardPanelControl::Hide() {
    for (const engine::Ref<LeaderboardTabButton>& button : settings_.tabsButtons) {
        if (LeaderboardTabButton* tabButton = button.Get()) tabButton->Hide();
    }
    PanelControl::Hide();
}

// With no country known, the flag is made invisible and the title emptied until the location event
// comes. With one known, it is shown at once and nothing is subscribed.
void LeaderboardPanelControl::InitCountry() {
    if (FacebookManager::MyLocationCountry().empty()) {
        // Ends a subscription left by an earlier Init, so that the location isn't handled twice.
        Drop(locationLoaded_);
        locationLoaded_ =
            Listen(FacebookManager::OnMyLocationLoadSuccessful,
                   [this](const FacebookManager::Dictionary& profile) { UpdateUserLocationInfo(profile); });
        if (ui::Sprite* flag = settings_.countryFlag.Get()) flag->SetAlpha(0.0f);
        SetLabel(settings_.countryTitle, "");
        return;
    }
    ShowCountry();
}

void LeaderboardPanelControl::ShowCountry() {
    const std::string country = FacebookManager::MyLocationCountry();
    if (ui::Sprite* flag = settings_.countryFlag.Get()) flag->SetSpriteName(Helper::GetCountryISOCode(country));
    SetLabel(settings_.countryTitle, country);
}

void LeaderboardPanelControl::UpdateUserLocationInfo(const FacebookManager::Dictionary& /*profile*/) {
    Drop(locationLoaded_);
    ShowCountry();
    // Undoes the zero alpha set by InitCountry; ShowCountry changes only the sprite and the text.
    if (ui::Sprite* flag = settings_.countryFlag.Get()) flag->SetAlpha(1.0f);
}

// Uses the picture already in memory if there is one. Otherwise it subscribes, asks for the
// picture and leaves the avatar blank until UpdateAvatar gets it.
void LeaderboardPanelControl::InitPicture() {
    if (FacebookManager::IsMyPictureLoaded()) {
        UpdateAvatar(FacebookManager::MyLoadedPicture());
        return;
    }
    Drop(pictureLoaded_);
    pictureLoaded_ = Listen(FacebookManager::OnMyPictureLoadSuccessful,
                            [this](const engine::TextureHandle& picture) { UpdateAvatar(picture); });
    FacebookManager::LoadMyPicture();
    if (ui::TextureWidget* avatar = settings_.avatar.Get()) {
        avatar->SetMaterial(settings_.avatarMaterialTemplate);
        avatar->SetPicture(nullptr);
    }
}

// Serves both the load event and the direct call from InitPicture. One picture is enough, so the
// subscription ends here.
void LeaderboardPanelControl::UpdateAvatar(const engine::TextureHandle& picture) {
    Drop(pictureLoaded_);
    if (ui::TextureWidget* avatar = settings_.avatar.Get()) {
        avatar->SetMaterial(settings_.avatarMaterialTemplate);
        avatar->SetPicture(picture);
    }
}

// Fills the card from FacebookManager's and PlayersManager's current values; the profile argument
// is only passed on. Without a players manager both counts are 0, and so is the rate. With 3 wins
// in 8 games the rate is 37.5, shown as 38.
void LeaderboardPanelControl::UpdateUserInfo(const FacebookManager::Dictionary& profile) {
    Drop(profileLoaded_);
    SetLabel(settings_.nameTitle, FacebookManager::MyUserFirstName() + " " + FacebookManager::MyUserLastName());
    const PlayersManager* players = PlayersManager::ExistingInstance();
    const int played = players != nullptr ? players->CooperativeModeGamesPlayed() : 0;
    const int won = players != nullptr ? players->CooperativeModeGamesWinned() : 0;
    SetLabel(settings_.bittleTitle,
             TextFormat::Format(LocalizationExtentions::Localized(settings_.bittleTitleKey), {std::to_string(played)}));
    SetLabel(settings_.victoryTitle,
             TextFormat::Format(LocalizationExtentions::Localized(settings_.victoryTitleKey),
                                {std::to_string(LeaderboardManager::VictoryRate(won, played))}));
    SetLabel(settings_.points, kPointsText);
    if (!FacebookManager::MyLocationCountry().empty()) {
        UpdateUserLocationInfo(profile);
    } else if (FacebookManager::CanGetLocationData()) {
        // The answer comes back through the subscription InitCountry made while the country was
        // empty, and ends in UpdateUserLocationInfo.
        FacebookManager::LoadMyLocation();
    }
}

void LeaderboardPanelControl::UpdateHeroIcon(const SelectHeroManager::HeroInfoContainer& newHero) {
    ShowHeroIcon(newHero.Type());
}

void LeaderboardPanelControl::ShowHeroIcon(HeroType heroType) {
    ui::Sprite* icon = settings_.heroAvatar.Get();
    if (icon == nullptr) return;
    icon->SetSpriteName(AtlasesManager::GetHeroIconNameBy(heroType));
    // Sizing comes after the new sprite name is set, because the call works on the widget and
    // should find the new icon there.
    AtlasesManager::InitPixelPerfectSizeIcon(*icon, UIManager::ScreenOfMobile());
}

void LeaderboardPanelControl::OpenChooseHero() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    // The click sound is heard even when there is no menu manager to open the hero choice.
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowChooseHero();
}

}  // namespace tarnvale
