/*
 * Listens to the menu's NeedShow events and, except for chest rewards, which are just logged,
 * answers them by hiding visible panels, showing the requested one and logging the jump. OnCreate
 * has to pick the panel set before it subscribes to the panels, because those subscriptions read
 * currentPanels_. Opening a panel sets a lock, and that panel's own state event clears it through
 * UnlockButtons; requests arriving in between are dropped, not queued. Closing the store, the shop
 * or the leaderboard runs the other way, from the panel back to MenuManager.
 */
#include "screens/UIMenuManager.h"

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "screens/MenuManager.h"
#include "social/AnalyticsManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UIMenuManager::Settings, panelsForTablet, panelsForPhone)
TARNVALE_REGISTER_COMPONENT(UIMenuManager);

namespace {

// With no MenuManager alive the closing of a panel is simply ignored; no instance is requested for
// it.
void GoBack() {
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowPrevious();
}

}  // namespace

void UIMenuManager::OnCreate() {
    const bool phone = UIManager::ScreenOfMobile();
    MenuPanels* chosen = phone ? settings_.panelsForPhone.Get() : settings_.panelsForTablet.Get();
    MenuPanels* other = phone ? settings_.panelsForTablet.Get() : settings_.panelsForPhone.Get();
    // If both settings name the same set, destroying the other one would destroy the chosen one as
    // well, hence the comparison.
    if (other != nullptr && other != chosen) engine::Destroy(&other->GetGameObject());
    if (chosen == nullptr) {
        // The menu has no fallback set: without its own it shows nothing.
        Console::Error("UIMenuManager", "OnCreate()", "no", phone ? "phone" : "tablet", "panel set");
    } else {
        currentPanels_ = chosen;
        chosen->GetGameObject().SetActive(true);
    }

    // These subscriptions are made even when no panel set was found. The openers then return at
    // their null check, apart from OpenChestRewards, which needs no panel and still logs.
    Listen(MenuManager::NeedShowGlobalMap, [this] { OpenGlobalMapPanel(); });
    Listen(MenuManager::NeedShowChooseHero, [this] { OpenChooseHero(); });
    Listen(MenuManager::NeedShowAchievments, [this] { OpenAchievements(); });
    Listen(MenuManager::NeedShowGameSettings, [this] { OpenGameSettings(); });
    Listen(MenuManager::NeedShowMultiplayer, [this] { OpenMultiplayer(); });
    Listen(MenuManager::NeedShowFindMultiplayerTimer, [this] { OpenFindMultiplayerTimer(); });
    Listen(MenuManager::NeedShowCooperative, [this] { OpenCooperative(); });
    Listen(MenuManager::NeedShowFindCooperativeTimer, [this] { OpenFindCooperativeTimer(); });
    Listen(MenuManager::NeedShowStartStage, [this] { OpenStartStage(); });
    Listen(MenuManager::NeedShowStore, [this](StoreType type) { OpenStore(type); });
    Listen(MenuManager::NeedShowShop, [this](ShopType type) { OpenShop(type); });
    Listen(MenuManager::NeedShowLeaderboard, [this](LeaderboardType type) { OpenLeaderboard(type); });
    Listen(MenuManager::NeedShowChestRewards, [this](const Chest& chest) { OpenChestRewards(chest); });
    Listen(MenuManager::NeedShowSelectProfile, [this] { OpenSelectProfile(); });
    Listen(MenuManager::NeedShowNeedLoginFB,
           [this](std::function<void()> callback) { OpenNeedLoginFB(std::move(callback)); });
    Listen(MenuManager::NeedShowServerDoesntAvaliable, [this] { OpenServerDoesntAvailable(); });

    // These events run from the panels to the menu: the store's type and the closings are passed
    // to MenuManager, and no panel is shown or hidden directly here.
    if (MenuPanels* panels = currentPanels_.Get()) {
        if (GameStorePanelControl* store = panels->StorePanel()) {
            Listen(store->OnShowStore, [](StoreType type) {
                if (MenuManager* menu = MenuManager::ExistingInstance()) menu->OnShowStore(type);
            });
            Listen(store->OnHideStore, [] { GoBack(); });
        }
        if (ShopPanelControl* shop = panels->ShopPanel()) Listen(shop->OnHidePanel, [] { GoBack(); });
        if (LeaderboardPanelControl* board = panels->LeaderboardPanel()) Listen(board->OnHidePanel, [] { GoBack(); });
    }
    ListenToPanels();
}

void UIMenuManager::ListenToPanels() {
    MenuPanels* panels = currentPanels_.Get();
    if (panels == nullptr) return;
    std::vector<PanelControl*> all;
    for (const engine::Ref<PanelControl>& ref : panels->AllPanels()) all.push_back(ref.Get());
    // The map is added explicitly because OpenGlobalMapPanel locks on it too and needs its state
    // event to unlock. A panel subscribed twice would do no harm, since the second call finds the
    // lock already cleared.
    all.push_back(panels->GlobalMapPanel());
    for (PanelControl* panel : all) {
        if (panel != nullptr)
            Listen(panel->OnStateChanged(), [this](PanelControl& changed) { UnlockButtons(changed); });
    }
}

// Also false when there is no panel set or the set has no map, so callers need no check of their
// own.
bool UIMenuManager::GlobalMapIsZooming() const {
    const MenuPanels* panels = currentPanels_.Get();
    const GlobalMapPanelControl* map = panels == nullptr ? nullptr : panels->GlobalMapPanel();
    return map != nullptr && map->IsZooming();
}

bool UIMenuManager::GlobalMapIsMoving() const {
    const MenuPanels* panels = currentPanels_.Get();
    const GlobalMapPanelControl* map = panels == nullptr ? nullptr : panels->GlobalMapPanel();
    return map != nullptr && map->IsMoving();
}

// Null spares no panel, because empty refs are skipped anyway.
void UIMenuManager::TurnOffAll() { TurnOffAllExcept(nullptr); }

// The exception lets the store, shop or leaderboard change its tab while it is open, without being
// hidden and shown again. Panels that are not visible are left alone, so they get no needless
// Hide.
void UIMenuManager::TurnOffAllExcept(const PanelControl* panel) {
    MenuPanels* panels = currentPanels_.Get();
    if (panels == nullptr) return;
    // A copy: hiding runs the panels' own code.
    const std::vector<engine::Ref<PanelControl>> all = panels->AllPanels();
    for (const engine::Ref<PanelControl>& ref : all) {
        PanelControl* each = ref.Get();
        if (each == nullptr || each == panel || !each->IsVisible()) continue;
        each->Hide();
    }
}

// Call this before the panel's Show. A panel that settles within Show reports it at once, and a
// lock set afterwards would have missed the event that releases it.
void UIMenuManager::Lock(PanelControl* panel) {
    lockedButtons_ = true;
    awaitedPanel_ = panel;
}

// Does not look at the lock itself: the openers check it first, and a direct call makes this panel
// the awaited one in place of any other. A null panel is logged and leaves the lock as it was.
void UIMenuManager::ShowPanel(PanelControl* panel) {
    if (panel == nullptr) {
        Console::Error("UIMenuManager", "ShowPanel()", "the panel set lacks the requested panel");
        return;
    }
    Lock(panel);
    panel->Show();
}

// Runs on the state changes of all the panels listened to, so it has to tell the awaited one from
// the rest. The store may, for instance, finish hiding while the shop is still appearing; only the
// shop's event may release the lock then. In-between states of the awaited panel keep the lock as
// well.
void UIMenuManager::UnlockButtons(PanelControl& panel) {
    if (!lockedButtons_ || awaitedPanel_.Get() != &panel) return;
    // Shown, or hidden again before it finished appearing: either way it is settled.
    const PanelControl::VisualState state = panel.State();
    if (state != PanelControl::VisualState::Show && state != PanelControl::VisualState::Hide) return;
    lockedButtons_ = false;
    awaitedPanel_.Reset();
}

// The text goes out as the event's "screen" property, so changing a literal in one of the openers
// also changes the recorded data.
void UIMenuManager::LogJump(const std::string& screen) {
    Console::Log("UIMenuManager", "opens the screen", screen);
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    properties["screen"] = screen;
    AnalyticsManager::LogEvent(AnalyticsManager::LOG_JUMP_TO_SCREEN, properties, AnalyticsPlugins::Facebook);
}

// In this and the other openers the guard comes before TurnOffAll, so a request dropped during a
// lock neither hides a panel nor logs a jump.
void UIMenuManager::OpenGlobalMapPanel() {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    TurnOffAll();
    Console::Log("UIMenuManager", "shows the map");
    ShowPanel(currentPanels_->GlobalMapPanel());
    LogJump("ChooseEpisod");
}

void UIMenuManager::OpenChooseHero() {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    TurnOffAll();
    // Hidden by its own call, without the visibility check of TurnOffAllExcept; the other openers
    // make no such call for the map.
    if (PanelControl* map = currentPanels_->GlobalMapPanel()) map->Hide();
    ShowPanel(currentPanels_->ChooseHeroPanel());
    LogJump("ChooseHero");
}

void UIMenuManager::OpenAchievements() {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    TurnOffAll();
    ShowPanel(currentPanels_->AchievementsPanel());
    LogJump("Achievements");
}

void UIMenuManager::OpenGameSettings() {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    TurnOffAll();
    ShowPanel(currentPanels_->GameSettingsPanel());
    LogJump("GameSettings");
}

void UIMenuManager::OpenMultiplayer() {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    TurnOffAll();
    ShowPanel(currentPanels_->MultiplayerPanel());
    LogJump("Multiplayer");
}

void UIMenuManager::OpenFindMultiplayerTimer() {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    TurnOffAll();
    ShowPanel(currentPanels_->FindMultiplayerTimerPanel());
    LogJump("FindMultiplayerTimer");
}

void UIMenuManager::OpenCooperative() {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    TurnOffAll();
    ShowPanel(currentPanels_->CooperativePanel());
    LogJump("Cooperative");
}

void UIMenuManager::OpenFindCooperativeTimer() {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    TurnOffAll();
    ShowPanel(currentPanels_->FindCooperativeTimerPanel());
    LogJump("FindCooperativeTimer");
}

void UIMenuManager::OpenStartStage() {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    TurnOffAll();
    const std::optional<StageSettings> stage = AdventureModeManager::SelectedStage();
    // With no stage selected this is false and the ordinary start panel opens. Both panels are
    // logged as "StartStage", so the log does not tell them apart.
    const bool bonus = stage && stage->Type() == StageType::Bonus;
    ShowPanel(bonus ? currentPanels_->StartBonusStagePanel() : currentPanels_->StartStagePanel());
    LogJump("StartStage");
}

// ShowPanel cannot pass a tab, so this opener takes the lock by hand and calls the panel's own
// Show overload. The tab becomes part of the logged name: Rune gives "StoreRune".
void UIMenuManager::OpenStore(StoreType storeType) {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    GameStorePanelControl* store = currentPanels_->StorePanel();
    TurnOffAllExcept(store);
    if (store != nullptr) {
        Lock(store);
        store->Show(storeType);
    }
    LogJump("Store" + ToString(storeType));
}

// Same steps as OpenStore, with the lock again set ahead of Show; Boosters is logged as
// "ShopBoosters".
void UIMenuManager::OpenShop(ShopType shopType) {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    ShopPanelControl* shop = currentPanels_->ShopPanel();
    TurnOffAllExcept(shop);
    if (shop != nullptr) {
        Lock(shop);
        shop->Show(shopType);
    }
    LogJump("Shop" + ToString(shopType));
}

// The board is looked up before the others are hidden, because it is the one panel
// TurnOffAllExcept has to spare.
void UIMenuManager::OpenLeaderboard(LeaderboardType leaderboardType) {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    LeaderboardPanelControl* board = currentPanels_->LeaderboardPanel();
    TurnOffAllExcept(board);
    if (board != nullptr) {
        Lock(board);
        board->Show(leaderboardType);
    }
    LogJump("Leaderboard" + ToString(leaderboardType));
}

void UIMenuManager::OpenChestRewards(const Chest& /*chest*/) {
    // Not held by the lock and changes no panel: the map shows the chest itself.
    LogJump("ChestRewards");
}

void UIMenuManager::OpenSelectProfile() {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    TurnOffAll();
    ShowPanel(currentPanels_->SelectProfilePanel());
    LogJump("SelectProfile");
}

// The callback is moved on to the login panel, which receives it with Show. A request dropped by
// the guard drops its callback too, without running it.
void UIMenuManager::OpenNeedLoginFB(std::function<void()> callback) {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    TurnOffAll();
    if (NeedLoginFBControl* login = currentPanels_->NeedLoginFBPanel()) {
        Lock(login);
        login->Show(std::move(callback));
    }
    LogJump("NeedLoginFB");
}

void UIMenuManager::OpenServerDoesntAvailable() {
    if (lockedButtons_ || currentPanels_.Get() == nullptr) return;
    TurnOffAll();
    ShowPanel(currentPanels_->ServerDoesntAvaliablePanel());
    LogJump("ServerDoesntAvaliable");
}

}  // namespace tarnvale
