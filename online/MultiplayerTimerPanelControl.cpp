/*
 * Fills in the steps that the shared search panel leaves to each mode: the two outcome events, the
 * find and cancel requests, and the start of the game. RequestFindGame is static, so the lobby
 * panel can send the same request without owning a timer panel.
 */
#include "online/MultiplayerTimerPanelControl.h"

#include <nlohmann/json.hpp>

#include "net/RequestManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "screens/MenuManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(MultiplayerTimerPanelControl);

void MultiplayerTimerPanelControl::RequestFindGame() {
    // The hero is read anew on each call, so a repeated search carries the hero selected at that
    // moment.
    const SearchRequest asked = SearchRequest::OfSelectedHero();
    if (RequestManager* requests = RequestManager::Instance()) {
        requests->FindMultiplayerGame(asked.userName, asked.heroLevel, asked.heroExperience,
                                      asked.experienceToNextLevel, asked.hero, asked.gamesWinned);
    }
}

// Returns a reference to RequestManager's own static event, so listeners added through it hear
// what is raised there.
engine::StaticEvent<void()>& MultiplayerTimerPanelControl::MatchFound() const {
    return RequestManager::OnRunMultiplayerGame;
}

engine::StaticEvent<void()>& MultiplayerTimerPanelControl::NoMatch() const {
    return RequestManager::OnDoesntFindMultiplayerGame;
}

void MultiplayerTimerPanelControl::SendCancelRequest() const {
    if (RequestManager* requests = RequestManager::Instance()) requests->CancelFindMultiplayerGame();
}

void MultiplayerTimerPanelControl::StartGame(MenuManager& menu) const { menu.StartMultiplayerGame(); }

}  // namespace tarnvale
