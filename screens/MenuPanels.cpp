/*
 * Reads the set of menu panels from JSON and gathers them, apart from the global map, into one
 * list that is built on the first request and then reused.
 */
#include "screens/MenuPanels.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

// The JSON keys equal the field names, so renaming a field changes the data format. A key that is
// left out keeps the default reference.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MenuPanels::Settings, achievementsPanel, chooseHeroPanel,
                                                globalMapPanel, gameSettingsPanel, multiplayerPanel,
                                                findMultiplayerTimerPanel, cooperativePanel, findCooperativeTimerPanel,
                                                startStagePanel, startBonusStagePanel, selectProfilePanel, storePanel,
                                                shopPanel, leaderboardPanel, needLoginFBPanel,
                                                serverDoesntAvaliablePanel)
TARNVALE_REGISTER_COMPONENT(MenuPanels);

// The list is built once from the settings of that moment, so Configure has to come before the
// first call.
const std::vector<engine::Ref<PanelControl>>& MenuPanels::AllPanels() {
    if (!listed_) {
        listed_ = true;
        // The getters return different panel types; all are stored here as references to
        // PanelControl. A panel added to Settings must be added here to be part of the list.
        allPanels_ = {AchievementsPanel(),
                      ChooseHeroPanel(),
                      StorePanel(),
                      ShopPanel(),
                      LeaderboardPanel(),
                      GameSettingsPanel(),
                      MultiplayerPanel(),
                      FindMultiplayerTimerPanel(),
                      CooperativePanel(),
                      FindCooperativeTimerPanel(),
                      StartStagePanel(),
                      StartBonusStagePanel(),
                      SelectProfilePanel(),
                      NeedLoginFBPanel(),
                      ServerDoesntAvaliablePanel()};
    }
    return allPanels_;
}

}  // namespace tarnvale
