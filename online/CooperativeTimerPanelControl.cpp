/*
 * Fills in the hooks of SearchTimerPanel for the cooperative mode: the requests that start and
 * cancel a search, the RequestManager events that report a match or none, and the menu call that
 * starts the game. RequestFindGame is static, so a search can also be asked for without a panel.
 * Both requests do nothing when no RequestManager instance exists.
 */
#include "online/CooperativeTimerPanelControl.h"

#include <nlohmann/json.hpp>

#include "net/RequestManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "screens/MenuManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(CooperativeTimerPanelControl);

void CooperativeTimerPanelControl::RequestFindGame() {
    const SearchRequest asked = SearchRequest::OfSelectedHero();
    if (RequestManager* requests = RequestManager::Instance()) {
        requests->FindCooperativeGame(asked.userName, asked.heroLevel, asked.heroExperience,
                                      asked.experienceToNextLevel, asked.hero, asked.gamesWinned);
    }
}

engine::StaticEvent<void()>& CooperativeTimerPanelControl::MatchFound() const {
    return RequestManager::OnRunCooperativeGame;
}

engine::StaticEvent<void()>& CooperativeTimerPanelControl::NoMatch() const {
    return RequestManager::OnDoesntFindCooperativeGame;
}

void CooperativeTimerPanelControl::SendCancelRequest() const {
    if (RequestManager* requests = RequestManager::Instance()) requests->CancelFindCooperativeGame();
}

void CooperativeTimerPanelControl::StartGame(MenuManager& menu) const { menu.StartCooperativeGame(); }

}  // namespace tarnvale
