/*
 * Runs the debug panel's buttons: they change the player profile through PlayersManager and toggle
 * the FPS display. The currency grants and the profile reset write the profile first and refresh
 * the matching counter afterwards, so the screen follows the new value. Stage unlocks work on the
 * ids AdventureModeManager lists, in its order, and write star sets for them. Configure has to run
 * before Init, because the FPS label is reached through the stored settings.
 */
#include "diagnostics/CheatsPanelControl.h"

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "adventure/DailyQuestsManager.h"
#include "diagnostics/FPSdisplay.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/CountersManager.h"
#include "items/ThingsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "profile/CheatsReasonChange.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(CheatsPanelControl::Settings, PanelControl::Settings, fpsButtonTile, body)
TARNVALE_REGISTER_COMPONENT(CheatsPanelControl);

namespace {

constexpr const char* kClass = "CheatsPanelControl";
// One flag per star. A stage given this set counts as passed with two of its three stars.
const std::vector<bool> kPassed{true, true, false};
const std::vector<bool> kEntryOnly{false, false, false};

// Logs under the calling operation's name when there is no manager, and still returns nullptr, so
// each caller must check the result before using it.
PlayersManager* Players(const char* operation) {
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) Console::Error(kClass, operation, "no profile manager");
    return players;
}

}  // namespace

void CheatsPanelControl::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

// Names what a press will do, not the present state: while the display is on, the text is "hide
// FPS counter".
std::string CheatsPanelControl::FpsButtonText() {
    return std::string(FPSdisplay::IsOn() ? "hide" : "show") + " FPS counter";
}

// Does nothing when the label is absent, so a panel without that button still works.
void CheatsPanelControl::UpdateFpsButton() {
    if (ui::Label* label = settings_.fpsButtonTile.Get()) label->SetText(FpsButtonText());
}

void CheatsPanelControl::Init() { UpdateFpsButton(); }

void CheatsPanelControl::ShowTrigger() {
    if (IsShow()) {
        Hide();
    } else {
        Show();
    }
}

// The reason is built before CreditGold runs, so it carries the balance from before the grant.
void CheatsPanelControl::Add10000Gold() {
    PlayersManager* players = Players("Add10000Gold()");
    if (players == nullptr) return;
    players->CreditGold(kGrant, CheatsReasonChange(players->Gold(), kGrant, "use Add10000Gold cheat"));
    CountersManager::UpdateCounters(CouterValueType::Gold);
}

void CheatsPanelControl::Add10000Rune() {
    PlayersManager* players = Players("Add10000Rune()");
    if (players == nullptr) return;
    players->CreditRune(kGrant, CheatsReasonChange(players->Rune(), kGrant, "use Add10000Rune cheat"));
    CountersManager::UpdateCounters(CouterValueType::Rune);
}

// Relative to the stored level: a hero at 3 is set to 4. The setter's answer is dropped.
void CheatsPanelControl::LevelUp(HeroType hero) {
    PlayersManager* players = Players("LevelUp()");
    if (players == nullptr) return;
    (void)players->SetHeroLevel(hero, players->GetHeroLevel(hero) + 1);
}

// Unlike the currency cheats, the stage cheats return without logging when a manager is absent.
void CheatsPanelControl::UnlockAllLevels() {
    AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    PlayersManager* players = PlayersManager::Instance();
    if (adventure == nullptr || players == nullptr) return;
    for (const std::string& id : adventure->StageIds()) players->SetStarsForStage(id, kPassed);
}

void CheatsPanelControl::UnlockFirstTutorial() {
    AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    PlayersManager* players = PlayersManager::Instance();
    if (adventure == nullptr || players == nullptr) return;
    players->SetStarsForStage(kFirstTutorialStage, kPassed);
}

// Writes to every listed stage. With passed = 2 and five stages, indices 0 and 1 get the passed
// set and 2 to 4 the entry-only one; a count beyond the list passes them all.
void CheatsPanelControl::UnlockTutorialStages(std::size_t passed) {
    AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    PlayersManager* players = PlayersManager::Instance();
    if (adventure == nullptr || players == nullptr) return;
    const std::vector<std::string> ids = adventure->StageIds();
    // Earned stars are kept: the entry-only set just makes sure the stage is listed.
    for (std::size_t i = 0; i < ids.size(); ++i) players->SetStarsForStage(ids[i], i < passed ? kPassed : kEntryOnly);
}

// Touches at most the first four ids and leaves later stages as they are, where
// UnlockTutorialStages writes to those too.
void CheatsPanelControl::FinishTutorial() {
    AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    PlayersManager* players = PlayersManager::Instance();
    if (adventure == nullptr || players == nullptr) return;
    const std::vector<std::string> ids = adventure->StageIds();
    // A shorter list finishes what it has.
    for (std::size_t i = 0; i < ids.size() && i < 4; ++i) players->SetStarsForStage(ids[i], kPassed);
}

void CheatsPanelControl::ResetDailyQuest() { DailyQuestsManager::Reset(); }

void CheatsPanelControl::ResetProfile() {
    PlayersManager* players = Players("ResetProfile()");
    if (players == nullptr) return;
    players->ResetAdventureProgress();
    players->ResetParam();
    CountersManager::UpdateCounters(CouterValueType::Gold);
    players->ResetRune();
    CountersManager::UpdateCounters(CouterValueType::Rune);
    // Only heroes named here are reset by the loop, so a new HeroType needs an entry.
    constexpr std::array<HeroType, 8> kOrder{HeroType::Lion,   HeroType::Fox,   HeroType::Hawk, HeroType::Salamander,
                                             HeroType::Spider, HeroType::Snake, HeroType::Bear, HeroType::Crow};
    for (HeroType hero : kOrder) {
        (void)players->SetHeroLevel(hero, 1);
        (void)players->SetHeroExperience(hero, 0);
        players->ResetHeroAbility(hero);
        // Through the things manager, which also forgets what it held aside.
        ThingsManager::ForgetUnplacedThings(hero);
        ThingsManager::SetHeroThings(hero, {});
    }
    players->SetBagThings("");
    players->SetLastOpenChest("");
    players->ResetChests();
    players->ClearBoosts();
    players->SetMapChests("");
    DailyQuestsManager::Reset();
    // Saving comes last so that it covers all the resets above; a further reset belongs before it.
    PlayersManager::SaveProfile();
}

// The display is toggled first, since the label text is derived from its new state.
void CheatsPanelControl::ShowFPSTrigger() {
    if (FPSdisplay* display = FPSdisplay::Instance()) display->ShowTrigger();
    UpdateFpsButton();
}

}  // namespace tarnvale
