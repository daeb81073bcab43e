/*
 * Records which menu screen is up and raises the event that asks for it to be shown. The OnShow
 * methods other than OnShowPrevious first hand an entry to SetCurrentState and then raise their
 * own event; OnShowPrevious takes the newest entry from the history and lets RaiseShow pick the
 * event. previousStates_ runs newest first and is never left empty. The Start methods update the
 * analytics profile, set the game mode and ask for the scene through Load. The events are static,
 * so OnDestroy has to empty them.
 */
#include "screens/MenuManager.h"

#include <optional>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/LoadingLevelManager.h"
#include "foundation/flow/MenuRequests.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "presentation/TouchManager.h"
#include "profile/DifficultyManager.h"
#include "social/AnalyticsManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(MenuManager);

namespace {

using Entry = MenuManager::Entry;

// For screens fully described by their state. Store, Shop and Leaderboard use their own classes
// instead, because RaiseShow reads the tab back from them.
Entry Plain(MenuStateEnum state) { return std::make_shared<const MenuManager::StateData>(state); }

// A switch already running keeps its target: the request is dropped.
void Load(Scenes scene, LoadingScreenType screen) {
    // Without a loading manager the request does nothing.
    if (LoadingLevelManager* loading = LoadingLevelManager::Instance()) (void)loading->LoadLevel(scene, screen);
}

}  // namespace

// currentState_ can be dereferenced here because it starts as a GlobalMap entry and is only ever
// replaced by another entry.
MenuStateEnum MenuManager::CurrentState() {
    const MenuManager* menu = ExistingInstance();
    return menu == nullptr ? MenuStateEnum::GlobalMap : menu->currentState_->State();
}

// The entry must not be null. Starting on the map, opening Shop leaves the history at [GlobalMap],
// since its front already equals the screen being left; opening Store next makes it [Shop,
// GlobalMap].
void MenuManager::SetCurrentState(Entry entry) {
    // Asking for the screen already up keeps the history and the recorded entry and raises no
    // StateChanged; the calling OnShow method still raises its show event.
    if (currentState_->IsEquals(*entry)) return;
    // A screen reached straight from the global map does not stack a second global map.
    if (previousStates_.empty() || !previousStates_.front()->IsEquals(*currentState_)) {
        // The front is the newest entry, the one OnShowPrevious takes next.
        previousStates_.insert(previousStates_.begin(), currentState_);
    }
    // Replaced before StateChanged goes out, so a listener that calls CurrentState sees the new
    // screen.
    currentState_ = std::move(entry);
    ActionExtension::SafeInvoke(StateChanged);
}

// The OnShow methods below keep this order too: the state is recorded first, so whatever reacts to
// the show event already finds the new state.
void MenuManager::OnShowChooseHero() {
    SetCurrentState(Plain(MenuStateEnum::ChooseHero));
    ActionExtension::SafeInvoke(NeedShowChooseHero);
}
void MenuManager::OnShowGlobalMap() {
    SetCurrentState(Plain(MenuStateEnum::GlobalMap));
    ActionExtension::SafeInvoke(NeedShowGlobalMap);
}
// The tab is stored in the entry as well as sent with the event, so that coming back to the store
// can ask for the same tab.
void MenuManager::OnShowStore(StoreType storeType) {
    SetCurrentState(std::make_shared<const StoreStateData>(storeType));
    ActionExtension::SafeInvoke(NeedShowStore, storeType);
}
void MenuManager::OnShowShop(ShopType shopType) {
    SetCurrentState(std::make_shared<const ShopStateData>(shopType));
    ActionExtension::SafeInvoke(NeedShowShop, shopType);
}
void MenuManager::OnShowAchievments() {
    SetCurrentState(Plain(MenuStateEnum::Achievements));
    ActionExtension::SafeInvoke(NeedShowAchievments);
}
// As with the store and the shop, the board type is recorded for RaiseShow.
void MenuManager::OnShowLeaderboard(LeaderboardType leaderboardType) {
    SetCurrentState(std::make_shared<const LeaderboardStateData>(leaderboardType));
    ActionExtension::SafeInvoke(NeedShowLeaderboard, leaderboardType);
}
void MenuManager::OnShowGameSettings() {
    SetCurrentState(Plain(MenuStateEnum::GameSettings));
    ActionExtension::SafeInvoke(NeedShowGameSettings);
}
void MenuManager::OnShowMultiplayer() {
    SetCurrentState(Plain(MenuStateEnum::Multiplayer));
    ActionExtension::SafeInvoke(NeedShowMultiplayer);
}
void MenuManager::OnShowFindMultiplayerTimer() {
    SetCurrentState(Plain(MenuStateEnum::FindMultiplayerTimer));
    ActionExtension::SafeInvoke(NeedShowFindMultiplayerTimer);
}
void MenuManager::OnShowCooperative() {
    SetCurrentState(Plain(MenuStateEnum::Cooperative));
    ActionExtension::SafeInvoke(NeedShowCooperative);
}
void MenuManager::OnShowFindCooperativeTimer() {
    SetCurrentState(Plain(MenuStateEnum::FindCooperativeTimer));
    ActionExtension::SafeInvoke(NeedShowFindCooperativeTimer);
}
void MenuManager::OnShowStartStage() {
    SetCurrentState(Plain(MenuStateEnum::StartStage));
    ActionExtension::SafeInvoke(NeedShowStartStage);
}
// Only the state is recorded; the chest itself is passed by reference to the listeners.
void MenuManager::OnShowChestRewards(const Chest& chest) {
    SetCurrentState(Plain(MenuStateEnum::ChestRewards));
    ActionExtension::SafeInvoke(NeedShowChestRewards, chest);
}
void MenuManager::OnShowSelectProfile() {
    SetCurrentState(Plain(MenuStateEnum::SelectProfile));
    ActionExtension::SafeInvoke(NeedShowSelectProfile);
}
// The callback is handed on with the event and not kept by the manager.
void MenuManager::OnShowNeedLoginFB(std::function<void()> callBack) {
    SetCurrentState(Plain(MenuStateEnum::NeedLoginFB));
    ActionExtension::SafeInvoke(NeedShowNeedLoginFB, std::move(callBack));
}
void MenuManager::OnShowServerDoesntAvaliable() {
    SetCurrentState(Plain(MenuStateEnum::ServerDoesntAvaliable));
    ActionExtension::SafeInvoke(NeedShowServerDoesntAvaliable);
}

// Makes the newest history entry current. The screen being left is not stored, so repeated calls
// walk towards the map: with Store current and [Shop, GlobalMap], the first call shows Shop and
// leaves [GlobalMap], the second shows the map and puts a fresh GlobalMap entry back.
void MenuManager::OnShowPrevious() {
    // Copying the shared pointer keeps the entry alive after it is erased from the history below.
    Entry taken = previousStates_.empty() ? Plain(MenuStateEnum::GlobalMap) : previousStates_.front();
    if (!previousStates_.empty()) previousStates_.erase(previousStates_.begin());
    // Refilled at once, so the next call again finds an entry to take.
    if (previousStates_.empty()) previousStates_.push_back(Plain(MenuStateEnum::GlobalMap));
    // Going back while on the map takes GlobalMap again, and StateChanged stays silent.
    if (!currentState_->IsEquals(*taken)) {
        currentState_ = taken;
        ActionExtension::SafeInvoke(StateChanged);
    }
    // Raised even when the state did not change, so the screen is asked for once more.
    RaiseShow(*taken);
}

void MenuManager::RaiseShow(const StateData& entry) {
    // There is no default case: a state without a case here raises nothing when it is returned to.
    switch (entry.State()) {
        case MenuStateEnum::ChooseHero: ActionExtension::SafeInvoke(NeedShowChooseHero); break;
        case MenuStateEnum::GlobalMap: ActionExtension::SafeInvoke(NeedShowGlobalMap); break;
        case MenuStateEnum::Achievements: ActionExtension::SafeInvoke(NeedShowAchievments); break;
        case MenuStateEnum::GameSettings: ActionExtension::SafeInvoke(NeedShowGameSettings); break;
        case MenuStateEnum::Multiplayer: ActionExtension::SafeInvoke(NeedShowMultiplayer); break;
        case MenuStateEnum::FindMultiplayerTimer: ActionExtension::SafeInvoke(NeedShowFindMultiplayerTimer); break;
        case MenuStateEnum::Cooperative: ActionExtension::SafeInvoke(NeedShowCooperative); break;
        case MenuStateEnum::FindCooperativeTimer: ActionExtension::SafeInvoke(NeedShowFindCooperativeTimer); break;
        case MenuStateEnum::StartStage: ActionExtension::SafeInvoke(NeedShowStartStage); break;
        case MenuStateEnum::SelectProfile: ActionExtension::SafeInvoke(NeedShowSelectProfile); break;
        case MenuStateEnum::Store:
            // The tab exists only in the subclass. An entry with this state but built as a plain
            // StateData fails the cast and raises nothing.
            if (const auto* store = dynamic_cast<const StoreStateData*>(&entry)) {
                ActionExtension::SafeInvoke(NeedShowStore, store->Type());
            }
            break;
        case MenuStateEnum::Shop:
            if (const auto* shop = dynamic_cast<const ShopStateData*>(&entry)) {
                ActionExtension::SafeInvoke(NeedShowShop, shop->Type());
            }
            break;
        case MenuStateEnum::Leaderboard:
            if (const auto* board = dynamic_cast<const LeaderboardStateData*>(&entry)) {
                ActionExtension::SafeInvoke(NeedShowLeaderboard, board->Type());
            }
            break;
        // The history keeps neither the chest nor the callback: nothing to show again.
        case MenuStateEnum::ChestRewards:
        case MenuStateEnum::NeedLoginFB:
        case MenuStateEnum::ServerDoesntAvaliable: break;
    }
}

// Selects stage 1 of episode 1 and then takes the ordinary adventure path. Without an adventure
// manager it returns without a message.
void MenuManager::StartTutorialGame() {
    AnalyticsManager::UpdateProfile();
    AdventureModeManager* adventure = AdventureModeManager::Instance();
    if (adventure == nullptr) return;
    const std::optional<StageSettings> first = adventure->GetStageSettings(1, 1, StageType::Normal);
    if (!first) {
        Console::Error("MenuManager", "StartTutorialGame()", "no stage 1 of episode 1 is configured");
        return;
    }
    // StartAdventureGame takes no stage argument and asks AdventureModeManager for it, so the
    // selection is stored first.
    AdventureModeManager::SetSelectedStage(*first);
    StartAdventureGame();
}

void MenuManager::StartAdventureGame() {
    AnalyticsManager::UpdateProfile();
    const AdventureModeManager* adventure = AdventureModeManager::Instance();
    // A missing manager and a manager with no current stage both give an empty optional and share
    // the error below.
    const std::optional<StageSettings> stage =
        adventure == nullptr ? std::nullopt : adventure->CurrentEpisodeSettings();
    if (!stage) {
        Console::Error("MenuManager", "StartAdventureGame()", "no stage to play");
        return;
    }
    // Set only once a stage is known, so a failed lookup leaves the mode as it was, and set before
    // the load is requested.
    GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
    Load(stage->Level(), LoadingScreenType::Default);
}

// There is no stage to look up here, unlike in the adventure start: the scene and the loading
// screen are fixed.
void MenuManager::StartMultiplayerGame() {
    AnalyticsManager::UpdateProfile();
    GameModeManager::SetCurrentMode(GameModeEnum::Multiplayer);
    Load(Scenes::Multiplayer, LoadingScreenType::Multiplayer);
}

void MenuManager::StartCooperativeGame() {
    AnalyticsManager::UpdateProfile();
    GameModeManager::SetCurrentMode(GameModeEnum::Cooperative);
    Load(Scenes::Cooperative, LoadingScreenType::Cooperative);
}

// These three only choose the difficulty; they start no game and leave the current screen and the
// history alone.
void MenuManager::SetNormalGameMode() { DifficultyManager::SetCurrentMode(DifficultyEnum::Normal); }
void MenuManager::SetHardGameMode() { DifficultyManager::SetCurrentMode(DifficultyEnum::Hard); }
void MenuManager::SetImpossibleGameMode() { DifficultyManager::SetCurrentMode(DifficultyEnum::Impossible); }

// Lets code that knows only MenuRequests open these screens or go back. The requests end in the
// same methods as direct calls, so the history stays right.
void MenuManager::OnCreate() {
    Listen(MenuRequests::NeedShowSelectProfile, [this] { OnShowSelectProfile(); });
    Listen(MenuRequests::NeedShowChooseHero, [this] { OnShowChooseHero(); });
    Listen(MenuRequests::NeedShowPrevious, [this] { OnShowPrevious(); });
}

void MenuManager::OnStart() {
    // Comes before Init, so listeners of the first show event run after the override is reset.
    DifficultyManager::ResetOverrideCurrentMode();
    Init();
}

void MenuManager::Init() {
    // A level may have left the touches blocked; the map's drag and pinch need them.
    TouchManager::SetBlockEvents(false);
    // On a new manager the current state is already GlobalMap, so this raises NeedShowGlobalMap
    // without StateChanged and leaves the history untouched.
    OnShowGlobalMap();
}

// The events belong to the class and outlive this component; handlers left in them would still be
// called by the next menu. An event added to the class needs its own line here.
void MenuManager::OnDestroy() {
    StateChanged.Clear();
    NeedShowChooseHero.Clear();
    NeedShowGlobalMap.Clear();
    NeedShowStore.Clear();
    NeedShowShop.Clear();
    NeedShowAchievments.Clear();
    NeedShowLeaderboard.Clear();
    NeedShowGameSettings.Clear();
    NeedShowMultiplayer.Clear();
    NeedShowFindMultiplayerTimer.Clear();
    NeedShowCooperative.Clear();
    NeedShowFindCooperativeTimer.Clear();
    NeedShowStartStage.Clear();
    NeedShowSelectProfile.Clear();
    NeedShowNeedLoginFB.Clear();
    NeedShowServerDoesntAvaliable.Clear();
    NeedShowChestRewards.Clear();
}

}  // namespace tarnvale
