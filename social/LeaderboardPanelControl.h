/*
 * Declares the panel that joins the player's card with the board tabs. Its owner calls Init once
 * the settings are in, opens it with Show(LeaderboardType), and listens to OnHidePanel to know
 * when the back button was pressed. The Update methods are the targets of the events Init
 * subscribes to and are also called directly when the data is already there.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Event.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"
#include "platform/ui/SettingsJson.h"
#include "social/FacebookManager.h"
#include "social/LeaderboardType.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
class Sprite;
class TextureWidget;
}  // namespace ui
class LeaderboardTabButton;

// The leaderboard screen: the player's card (picture, name, country,
// cooperative battles and victory rate, points), the selected hero's icon
// and one tab per board.
class LeaderboardPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> backBtn;
        engine::Ref<ui::TextureWidget> avatar;
        // Set on the avatar each time its picture is set or blanked.
        engine::Material avatarMaterialTemplate;
        engine::Ref<ui::Label> nameTitle;
        engine::Ref<ui::Label> points;
        engine::Ref<ui::Label> countryTitle;
        engine::Ref<ui::Label> bittleTitle;
        engine::Ref<ui::Label> victoryTitle;
        engine::Ref<ui::Sprite> countryFlag;
        // Localization keys, not texts: the localized string is a format that takes one number,
        // the games played here and the win percentage below.
        std::string bittleTitleKey;
        std::string victoryTitleKey;
        // ShowTab finds the button to open by its type, so the order here doesn't matter to it.
        std::vector<engine::Ref<LeaderboardTabButton>> tabsButtons;
        engine::Ref<ui::Sprite> heroAvatar;
        engine::Ref<ui::Button> chooseHeroBtn;
    };
    void Configure(const Settings& settings);

    // The player's standing is not known to the game yet.
    static constexpr const char* kPointsText = "1000";

    engine::Event<void()> OnHidePanel;

    // Opened only on a tab.
    void Show() override {}
    void Show(LeaderboardType leaderboardType);
    void Hide() override;
    void Init() override;
    // Switches the tab without opening the panel or refreshing the lists.
    void ShowTab(LeaderboardType leaderboardType);
    LeaderboardType CurrentType() const { return currentType_; }

    void UpdateHeroIcon(const SelectHeroManager::HeroInfoContainer& newHero);
    void UpdateUserInfo(const FacebookManager::Dictionary& profile);
    void UpdateUserLocationInfo(const FacebookManager::Dictionary& profile);
    void UpdateAvatar(const engine::TextureHandle& picture);
    void OpenChooseHero();
    void UpdateCharacteristics() {}
    void UpdateHeroInfo() {}

protected:
    void OnStart() override;

private:
    void InitCountry();
    void InitPicture();
    void ShowHeroIcon(HeroType heroType);
    void ShowCountry();

    Settings settings_;
    // The tab last asked for; Hide leaves it unchanged.
    LeaderboardType currentType_ = LeaderboardType::League;
    // One handle per awaited answer, each dropped by the method that shows the data, so that a
    // late or repeated event doesn't fill the card again.
    engine::ListenHandle profileLoaded_;
    engine::ListenHandle locationLoaded_;
    engine::ListenHandle pictureLoaded_;
};

TARNVALE_UI_DECLARE_SETTINGS(LeaderboardPanelControl::Settings);

}  // namespace tarnvale
