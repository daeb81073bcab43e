/*
 * Reads the opponent's name, giving an empty string when the card or its name is absent.
 */
#include "online/MultiplayerSettingsContainer.h"

namespace tarnvale {

std::string MultiplayerSettingsContainer::OpponentName() const {
    if (!opponent_ || !opponent_->userName) return std::string();
    return *opponent_->userName;
}

}  // namespace tarnvale
