#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "screens/StoreType.h"

namespace tarnvale {

class ChatMessagesPanelControl;
class GameStorePanelControl;
class HUDPanelControl;
class RespawnPanelControl;
class TalentTreePanelControl;

// The root of a level's panels: the HUD, the store, the respawn panel, the
// talent tree and, online, the quick chat. It remembers which of them are
// open, so a pause or a dialog that covered everything gives back exactly
// what was there.
class GamePanelControl final : public PanelControl {
public:
    // The marks of statePanel. WavesInfo has a mark but no panel.
    enum class Panels : std::int32_t {
        TalenTree = 0,
        Respawn = 1,
        ChatMessages = 2,
        HUD = 3,
        WavesInfo = 4,
        StoreGold = 5,
        StoreRune = 6
    };
    static constexpr std::size_t kPanelsCount = 7;
    using StatePanel = std::array<bool, kPanelsCount>;

    struct Settings : PanelControl::Settings {
        engine::Ref<TalentTreePanelControl> talentTreePanel;
        engine::Ref<RespawnPanelControl> respawnPanel;
        // Only the online levels have one.
        engine::Ref<ChatMessagesPanelControl> chatMessages;
        engine::Ref<HUDPanelControl> hudPanel;
        engine::Ref<GameStorePanelControl> storePanel;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    // The root of the layout the level's UIGameManager chose; nullptr when
    // there is none or its game panel is not a root.
    static GamePanelControl* Current();

    // Any of the talent tree, the respawn panel, the HUD, the store or the
    // chat is visible.
    bool IsVisible() override;
    // Shows every marked sub-panel in mark order; the root itself stays as it is.
    void Show() override;
    // Hides every sub-panel; the marks stay.
    void Hide() override;
    void Init() override;
    void Relese() override;

    // The hero died and waits for its respawn / the hero is back.
    void ShowRespawnPanel();
    void HideRespawnPanel();
    // The HUD alone, the marks untouched (dialogs and lessons use these).
    void ShowhHUD();
    void HidehHUD();

    void ShowTreeTalent();
    void HidetTreeTalent();
    void OpenStore(StoreType type);
    void HideStore();
    // The pause button.
    void PauseGame();
    // Every game start: only the HUD marked.
    void Reset();
    // An online level's own HUD takes the place of the one the panel set
    // brought, which goes.
    void SetHudPanel(HUDPanelControl& hud);

    const StatePanel& GetStatePanel() const { return statePanel_; }
    bool IsMarked(Panels panel) const { return statePanel_[static_cast<std::size_t>(panel)]; }
    // Talent tree, respawn panel, chat (when present), HUD, store.
    const std::vector<engine::Ref<PanelControl>>& AllPanels() const { return allPanels_; }

    TalentTreePanelControl* TalentTreePanel() const { return settings_.talentTreePanel.Get(); }
    RespawnPanelControl* RespawnPanel() const { return settings_.respawnPanel.Get(); }
    ChatMessagesPanelControl* ChatMessages() const { return settings_.chatMessages.Get(); }
    HUDPanelControl* HudPanel() const { return settings_.hudPanel.Get(); }
    GameStorePanelControl* StorePanel() const { return settings_.storePanel.Get(); }

    static StatePanel FreshStatePanel();

protected:
    void OnStart() override;

private:
    void CollectPanels();
    void Mark(Panels panel, bool open) { statePanel_[static_cast<std::size_t>(panel)] = open; }

    Settings settings_;
    StatePanel statePanel_ = FreshStatePanel();
    std::vector<engine::Ref<PanelControl>> allPanels_;
    bool shopsListened_ = false;
};

std::string ToString(GamePanelControl::Panels panel);

TARNVALE_UI_DECLARE_SETTINGS(GamePanelControl::Settings);

}  // namespace tarnvale
