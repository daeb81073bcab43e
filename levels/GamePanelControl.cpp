/*
 * Opens and closes a level's sub-panels and keeps a mark for each open one, so that Show can bring
 * back what Hide covered. Init subscribes to the game start, the HUD's buttons, the shops, the
 * talent tree and the store, and the handlers change panels, marks and the pause state together.
 * The talent tree and the store each take the HUD's place while open. Hide works from a list built
 * out of the settings' references, which has to be rebuilt when one of them is replaced.
 */
#include "levels/GamePanelControl.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/ui/UIGameManager.h"
#include "items/ShopsManager.h"
#include "levels/HUDPanelControl.h"
#include "levels/RespawnPanelControl.h"
#include "online/ChatMessagesPanelControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "screens/GameStorePanelControl.h"
#include "screens/heroes/TalentTreePanelControl.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(GamePanelControl::Settings, PanelControl::Settings, talentTreePanel, respawnPanel,
                              chatMessages, hudPanel, storePanel)
TARNVALE_REGISTER_COMPONENT(GamePanelControl);

namespace {

// Without a mode manager the answer is no, and the current mode is not asked for.
bool GamePanelControlIsAdventure() {
    return GameModeManager::IsInstanceExist() && GameModeManager::CurrentMode() == GameModeEnum::Adventure;
}

// The store and the tree pause a running adventure game only.
void GamePanelControlPauseRunningAdventure() {
    // The state test keeps a game that is already paused, or not yet running, from being paused
    // here. In other modes the game runs on behind the store and the tree.
    if (!GamePanelControlIsAdventure() || GameManager::CurrentState() != GameStateEnum::Game) return;
    if (GameManager* game = GameManager::Instance()) game->Pause();
}

void GamePanelControlResumeIfPaused() {
    // Looks at the state alone, not at the mode or at what caused the pause.
    if (GameManager::CurrentState() != GameStateEnum::Pause) return;
    if (GameManager* game = GameManager::Instance()) game->Resume();
}

}  // namespace

std::string ToString(GamePanelControl::Panels panel) {
    switch (panel) {
        case GamePanelControl::Panels::TalenTree: return "TalenTree";
        case GamePanelControl::Panels::Respawn: return "Respawn";
        case GamePanelControl::Panels::ChatMessages: return "ChatMessages";
        case GamePanelControl::Panels::HUD: return "HUD";
        case GamePanelControl::Panels::WavesInfo: return "WavesInfo";
        case GamePanelControl::Panels::StoreGold: return "StoreGold";
        case GamePanelControl::Panels::StoreRune: return "StoreRune";
    }
    // Reached by a value outside the enum: 9 gives "9".
    return std::to_string(static_cast<std::int32_t>(panel));
}

GamePanelControl::StatePanel GamePanelControl::FreshStatePanel() {
    // The empty braces set every mark to false before the HUD's is turned on.
    StatePanel fresh{};
    fresh[static_cast<std::size_t>(Panels::HUD)] = true;
    return fresh;
}

GamePanelControl* GamePanelControl::Current() {
    const UIGameManager* panels = UIGameManager::ExistingInstance();
    return panels == nullptr ? nullptr : dynamic_cast<GamePanelControl*>(panels->GamePanel());
}

void GamePanelControl::Init() {
    Listen(GameManager::OnStartGame, [this] { Reset(); });
    // The tree can also report that it was hidden; the handler then brings back the HUD, the marks
    // and the running game.
    if (TalentTreePanelControl* tree = TalentTreePanel()) Listen(tree->OnHidePanel, [this] { HidetTreeTalent(); });
    if (HUDPanelControl* hud = HudPanel()) {
        Listen(hud->OnPauseClick, [this] { PauseGame(); });
        Listen(hud->OnTalentTreeClick, [this] { ShowTreeTalent(); });
    }
    if (ShopsManager* shops = ShopsManager::ExistingInstance()) {
        Listen(shops->OnOpenStore, [this](StoreType type) { OpenStore(type); });
        // Tells OnStart that the subscription is made. A second one would run OpenStore twice for
        // each event.
        shopsListened_ = true;
    }
    if (GameStorePanelControl* store = StorePanel()) {
        Listen(store->OnShowStore, [this](StoreType type) { OpenStore(type); });
        Listen(store->OnHideStore, [this] { HideStore(); });
    }
    CollectPanels();
}

void GamePanelControl::CollectPanels() {
    allPanels_.clear();
    allPanels_.emplace_back(settings_.talentTreePanel.Get());
    allPanels_.emplace_back(settings_.respawnPanel.Get());
    // The chat is listed only when present, while the others are added even when unset, so the
    // list has five entries with a chat and four without. Readers must expect null references in
    // it.
    if (ChatMessagesPanelControl* chat = ChatMessages()) allPanels_.emplace_back(chat);
    allPanels_.emplace_back(settings_.hudPanel.Get());
    allPanels_.emplace_back(settings_.storePanel.Get());
}

void GamePanelControl::SetHudPanel(HUDPanelControl& hud) {
    HUDPanelControl* old = HudPanel();
    // Passing the present HUD again must stop here, or the next line would destroy the very panel
    // being set.
    if (old == &hud) return;
    if (old != nullptr) engine::Destroy(&old->GetGameObject());
    settings_.hudPanel = &hud;
    hud.SetParent(&GetTransform());
    // The click events belong to the HUD object, so a new HUD needs its own subscriptions, and the
    // rebuilt list lets Hide reach it.
    Listen(hud.OnPauseClick, [this] { PauseGame(); });
    Listen(hud.OnTalentTreeClick, [this] { ShowTreeTalent(); });
    CollectPanels();
}

void GamePanelControl::OnStart() {
    PanelControl::OnStart();
    // The shops' manager may stand later in the scene than the root.
    if (shopsListened_) return;
    if (ShopsManager* shops = ShopsManager::ExistingInstance()) {
        Listen(shops->OnOpenStore, [this](StoreType type) { OpenStore(type); });
        shopsListened_ = true;
    }
}

void GamePanelControl::Relese() {
    // Every handler was taken with Listen and goes with the root; nothing
    // outlives the level scene.
    allPanels_.clear();
}

// Asks the panels themselves and not the marks, which can stay set while everything is hidden.
bool GamePanelControl::IsVisible() {
    if (TalentTreePanelControl* tree = TalentTreePanel(); tree != nullptr && tree->IsVisible()) return true;
    if (RespawnPanelControl* respawn = RespawnPanel(); respawn != nullptr && respawn->IsVisible()) return true;
    if (HUDPanelControl* hud = HudPanel(); hud != nullptr && hud->IsVisible()) return true;
    if (GameStorePanelControl* store = StorePanel(); store != nullptr && store->IsVisible()) return true;
    ChatMessagesPanelControl* chat = ChatMessages();
    return chat != nullptr && chat->IsVisible();
}

void GamePanelControl::Show() {
    // The root's own object carries the sub-panels: it must be active for
    // them to show, but it does not fade; its state tells the switch.
    GetGameObject().SetActive(true);
    SetState(VisualState::Show);
    if (IsMarked(Panels::TalenTree)) {
        if (TalentTreePanelControl* tree = TalentTreePanel()) tree->Show();
    }
    if (IsMarked(Panels::Respawn)) {
        if (RespawnPanelControl* respawn = RespawnPanel()) respawn->Show();
    }
    if (IsMarked(Panels::ChatMessages)) {
        if (ChatMessagesPanelControl* chat = ChatMessages()) chat->Show();
    }
    if (IsMarked(Panels::HUD)) {
        if (HUDPanelControl* hud = HudPanel()) hud->Show();
    }
    // One store panel serves both store marks; the mark remembers which type to open it with.
    if (IsMarked(Panels::StoreGold)) {
        if (GameStorePanelControl* store = StorePanel()) store->Show(StoreType::Gold);
    }
    if (IsMarked(Panels::StoreRune)) {
        if (GameStorePanelControl* store = StorePanel()) store->Show(StoreType::Rune);
    }
}

void GamePanelControl::Hide() {
    // Calls each panel's own Hide. HideRespawnPanel, HidetTreeTalent and HideStore would clear the
    // marks that the next Show depends on.
    for (const engine::Ref<PanelControl>& panel : allPanels_) {
        if (PanelControl* shown = panel.Get()) shown->Hide();
    }
    SetState(VisualState::Hide);
}

void GamePanelControl::ShowRespawnPanel() {
    // The HUD and its mark are left alone, so the respawn panel can be open beside it. The mark is
    // set even when no respawn panel exists; Show then skips it.
    if (RespawnPanelControl* respawn = RespawnPanel()) respawn->Show();
    Mark(Panels::Respawn, true);
}

void GamePanelControl::HideRespawnPanel() {
    if (RespawnPanelControl* respawn = RespawnPanel()) respawn->Hide();
    Mark(Panels::Respawn, false);
}

void GamePanelControl::ShowhHUD() {
    if (HUDPanelControl* hud = HudPanel()) hud->Show();
}

void GamePanelControl::HidehHUD() {
    if (HUDPanelControl* hud = HudPanel()) hud->Hide();
}

void GamePanelControl::ShowTreeTalent() {
    if (GameManager::IsGameOver()) return;
    if (TalentTreePanelControl* tree = TalentTreePanel()) tree->Show();
    // HidehHUD leaves the marks untouched, so the HUD's mark is cleared separately below. From a
    // fresh start the marks go from HUD alone to TalenTree alone, and a Hide followed by Show in
    // between brings back just the tree. HidetTreeTalent returns them to HUD alone.
    HidehHUD();
    GamePanelControlPauseRunningAdventure();
    Mark(Panels::TalenTree, true);
    Mark(Panels::HUD, false);
}

void GamePanelControl::HidetTreeTalent() {
    if (TalentTreePanelControl* tree = TalentTreePanel()) tree->Hide();
    ShowhHUD();
    Mark(Panels::TalenTree, false);
    Mark(Panels::HUD, true);
    GamePanelControlResumeIfPaused();
}

void GamePanelControl::OpenStore(StoreType type) {
    HidehHUD();
    if (GameStorePanelControl* store = StorePanel()) store->Show(type);
    // Any type other than Gold is marked as the rune store.
    Mark(type == StoreType::Gold ? Panels::StoreGold : Panels::StoreRune, true);
    Mark(Panels::HUD, false);
    GamePanelControlPauseRunningAdventure();
}

void GamePanelControl::HideStore() {
    if (GameStorePanelControl* store = StorePanel()) store->Hide();
    ShowhHUD();
    // The hide event does not say which type was open, so both marks are cleared.
    Mark(Panels::StoreGold, false);
    Mark(Panels::StoreRune, false);
    Mark(Panels::HUD, true);
    GamePanelControlResumeIfPaused();
}

void GamePanelControl::PauseGame() {
    // After the game is over the button does nothing at all, not even its click sound.
    if (GameManager::IsGameOver()) return;
    AudioManager::PlayGUIsound(GuiSounds::Click);
    // The pause button pauses an adventure game whatever its state.
    if (GamePanelControlIsAdventure()) {
        if (GameManager* game = GameManager::Instance()) game->Pause();
    }
    // Outside adventure mode the pause panel opens without the game being paused here.
    if (UIGameManager* panels = UIGameManager::ExistingInstance()) panels->ShowPausePanel();
}

void GamePanelControl::Reset() {
    if (TalentTreePanelControl* tree = TalentTreePanel()) tree->Hide();
    if (RespawnPanelControl* respawn = RespawnPanel()) respawn->Hide();
    if (ChatMessagesPanelControl* chat = ChatMessages()) chat->Hide();
    // Only sets the marks; showing the HUD is left to the next Show.
    statePanel_ = FreshStatePanel();
}

}  // namespace tarnvale
