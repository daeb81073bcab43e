/*
 * Fills the multiplayer loading screen with a tip and two player cards. PreInit chooses the tip
 * and fills the cards, PostInit shows the tip and fills them again, and SceneWasLoaded renews the
 * tip's text. Both cards go through a Shown value and the same Fill, one from the local profile
 * and one from the matchmaking data.
 */
#include "screens/MultiplayerLoadingScreen.h"

#include <nlohmann/json.hpp>

#include "net/RequestManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AtlasCatalogue.h"
#include "profile/AtlasesManager.h"
#include "profile/LocalizationManager.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

// A key left out of the JSON keeps its default, so a card may come without some of its widgets.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerView, name, heroAvatar, heroLevel, gameWinned, rank)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MultiplayerLoadingScreen::Settings, progress, tip, tipIds, my, opponent)
TARNVALE_REGISTER_COMPONENT(MultiplayerLoadingScreen);

void MultiplayerLoadingScreen::Configure(const Settings& settings) {
    settings_ = settings;
    // The base class gets the bar separately, as it does not see these settings.
    SetProgressBar(settings.progress);
}

void MultiplayerLoadingScreen::PreInit() {
    // The previous id goes in and the new one replaces it. Only the id is kept, and ShowTip looks
    // up its text later.
    lastTipId_ = PickNext(settings_.tipIds, lastTipId_.Get());
    FillViews();
}

// Relies on PreInit having chosen the tip. The second FillViews picks up match data that changed
// in between.
void MultiplayerLoadingScreen::PostInit() {
    ShowTip();
    FillViews();
}

void MultiplayerLoadingScreen::SceneWasLoaded() {
    // With no tips configured the label is left as it is.
    if (!settings_.tipIds.empty()) ShowTip();
}

void MultiplayerLoadingScreen::ShowTip() {
    if (ui::Label* label = settings_.tip.Get()) label->SetText(LocalizationManager::GetText(lastTipId_.Get()));
}

void MultiplayerLoadingScreen::FillViews() {
    // Without a players manager the card keeps the defaults: level 1, no wins and rank -1.
    Shown my;
    if (const PlayersManager* players = PlayersManager::Instance()) {
        my.name = PlayersManager::UserName();
        my.hero = players->LastSelectHero();
        // The level belongs to the hero read just above, so the hero has to be known first.
        my.heroLevel = players->GetHeroLevel(my.hero);
        my.gameWinned = players->MultiplayerModeGamesWinned();
        my.rank = PlayersManager::MultiplayerRank();
    }
    Fill(settings_.my, my);
    // Until the matchmaking answer arrives the card shows a player nobody knows yet.
    const MultiplayerSettingsContainer& match = RequestManager::MultiplayerSettings();
    Shown opponent;
    opponent.name = match.OpponentName();
    opponent.hero = match.OpponentHeroType();
    opponent.heroLevel = match.OpponentHeroLevel();
    opponent.gameWinned = match.OpponentWinnedGameCount();
    opponent.rank = match.OpponentRank();
    Fill(settings_.opponent, opponent);
}

// Each widget is optional and skipped on its own. Numbers are written as they are, so an unset
// rank reads "-1".
void MultiplayerLoadingScreen::Fill(const PlayerView& view, const Shown& shown) {
    if (ui::Label* name = view.name.Get()) name->SetText(shown.name);
    if (ui::Label* level = view.heroLevel.Get()) level->SetText(std::to_string(shown.heroLevel));
    if (ui::Label* won = view.gameWinned.Get()) won->SetText(std::to_string(shown.gameWinned));
    if (ui::Label* rank = view.rank.Get()) rank->SetText(std::to_string(shown.rank));
    if (ui::TextureWidget* avatar = view.heroAvatar.Get()) {
        const ui::TextureInfo* icon = AtlasesManager::GetHeroIcon(shown.hero);
        // A hero without an icon replaces the old picture with an empty path.
        avatar->SetTexture(icon == nullptr ? std::string() : icon->path);
    }
}

}  // namespace tarnvale
