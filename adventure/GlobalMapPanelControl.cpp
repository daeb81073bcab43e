#include "adventure/GlobalMapPanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(GlobalMapPanelControl);

void GlobalMapPanelControl::Init() {
    Listen(PlayersManager::OnGoldCountChanged, [this](int gold, int) {
        if (automatic_) shownGold_ = gold;
    });
    Listen(PlayersManager::OnRuneCountChanged, [this](int rune, int) {
        if (automatic_) shownRune_ = rune;
    });
    CountersManager::RegistrationCounter(CouterValueType::Gold, this);
    CountersManager::RegistrationCounter(CouterValueType::Rune, this);
    UpdateManual(CouterValueType::Gold);
    UpdateManual(CouterValueType::Rune);
}

void GlobalMapPanelControl::Relese() {
    CountersManager::UnregistrationCounter(CouterValueType::Gold, this);
    CountersManager::UnregistrationCounter(CouterValueType::Rune, this);
}

void GlobalMapPanelControl::UpdateManual(CouterValueType valueType) {
    const PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return;
    if (valueType == CouterValueType::Gold) {
        shownGold_ = players->Gold();
    } else {
        shownRune_ = players->Rune();
    }
}

}  // namespace tarnvale
