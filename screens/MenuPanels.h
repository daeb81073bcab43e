/*
 * Gives typed access to one configured set of menu panels and a common list for treating them
 * alike. Configure stores the references, the getters resolve them on each call, and AllPanels
 * keeps its own list of PanelControl references made from the getters.
 */
#pragma once

#include <vector>

#include "adventure/GlobalMapPanelControl.h"
#include "foundation/tools/CachedComponent.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "screens/GameStorePanelControl.h"
#include "screens/shop/ShopPanelControl.h"
#include "social/LeaderboardPanelControl.h"
#include "social/NeedLoginFBControl.h"

namespace tarnvale {

// One complete set of the menu's panels (a phone and a tablet one per scene).
class MenuPanels final : public CachedComponent {
public:
    // The field names are also the JSON keys. The panels are referred to, not owned as objects of
    // this struct.
    struct Settings {
        engine::Ref<PanelControl> achievementsPanel;
        engine::Ref<PanelControl> chooseHeroPanel;
        // Kept under its own type, like the store, shop, leaderboard and login panels, so that
        // callers reach the specific control without a cast.
        engine::Ref<GlobalMapPanelControl> globalMapPanel;
        engine::Ref<PanelControl> gameSettingsPanel;
        engine::Ref<PanelControl> multiplayerPanel;
        engine::Ref<PanelControl> findMultiplayerTimerPanel;
        engine::Ref<PanelControl> cooperativePanel;
        engine::Ref<PanelControl> findCooperativeTimerPanel;
        engine::Ref<PanelControl> startStagePanel;
        engine::Ref<PanelControl> startBonusStagePanel;
        engine::Ref<PanelControl> selectProfilePanel;
        engine::Ref<GameStorePanelControl> storePanel;
        engine::Ref<ShopPanelControl> shopPanel;
        engine::Ref<LeaderboardPanelControl> leaderboardPanel;
        engine::Ref<NeedLoginFBControl> needLoginFBPanel;
        engine::Ref<PanelControl> serverDoesntAvaliablePanel;
    };
    // Copies the references. Getters follow a new configuration at once, but a list already built
    // by AllPanels does not change.
    void Configure(const Settings& settings) { settings_ = settings; }

    // The getters hand out plain pointers without passing on ownership. A reference that was not
    // configured has no panel behind it, so check the result before use.
    PanelControl* AchievementsPanel() const { return settings_.achievementsPanel.Get(); }
    PanelControl* ChooseHeroPanel() const { return settings_.chooseHeroPanel.Get(); }
    // The only way to the map's panel from here, as AllPanels leaves it out.
    GlobalMapPanelControl* GlobalMapPanel() const { return settings_.globalMapPanel.Get(); }
    PanelControl* GameSettingsPanel() const { return settings_.gameSettingsPanel.Get(); }
    PanelControl* MultiplayerPanel() const { return settings_.multiplayerPanel.Get(); }
    PanelControl* FindMultiplayerTimerPanel() const { return settings_.findMultiplayerTimerPanel.Get(); }
    PanelControl* CooperativePanel() const { return settings_.cooperativePanel.Get(); }
    PanelControl* FindCooperativeTimerPanel() const { return settings_.findCooperativeTimerPanel.Get(); }
    PanelControl* StartStagePanel() const { return settings_.startStagePanel.Get(); }
    PanelControl* StartBonusStagePanel() const { return settings_.startBonusStagePanel.Get(); }
    PanelControl* SelectProfilePanel() const { return settings_.selectProfilePanel.Get(); }
    GameStorePanelControl* StorePanel() const { return settings_.storePanel.Get(); }
    ShopPanelControl* ShopPanel() const { return settings_.shopPanel.Get(); }
    LeaderboardPanelControl* LeaderboardPanel() const { return settings_.leaderboardPanel.Get(); }
    NeedLoginFBControl* NeedLoginFBPanel() const { return settings_.needLoginFBPanel.Get(); }
    PanelControl* ServerDoesntAvaliablePanel() const { return settings_.serverDoesntAvaliablePanel.Get(); }
    // Every panel but the global map, which the general hiding never touches.
    const std::vector<engine::Ref<PanelControl>>& AllPanels();

private:
    Settings settings_;
    // Filled by the first AllPanels call, which returns it by reference; it lives as long as this
    // component.
    std::vector<engine::Ref<PanelControl>> allPanels_;
    // Tells a list not built yet from a finished one, whatever it contains.
    bool listed_ = false;
};

}  // namespace tarnvale
