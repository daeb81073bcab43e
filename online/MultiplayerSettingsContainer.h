#pragma once

#include <cstdint>
#include <string>

#include "combat/HeroType.h"
#include "records/codec/ProtoTypes.h"
#include "records/protocol/AccountRecords.h"
#include "records/protocol/SharedRecords.h"

namespace tarnvale {

// What the matchmaking answer said about the opponent of the current
// player-against-player game. One per run; each new game replaces the card.
class MultiplayerSettingsContainer final {
public:
    void Init(const InProtoRunMultiplayerGame& data) { opponent_ = data.opponentInfo; }

    // Each getter has its own value for "no card yet".
    std::string OpponentName() const;
    std::int32_t OpponentHeroLevel() const { return opponent_ ? opponent_->heroLevel : 1; }
    HeroType OpponentHeroType() const {
        return opponent_ ? static_cast<HeroType>(opponent_->heroType) : HeroType::None;
    }
    std::int32_t OpponentHeroExperience() const { return opponent_ ? opponent_->heroExperience : 0; }
    std::int32_t OpponentHeroNeedExperience() const { return opponent_ ? opponent_->heroExperienceToNextLevel : 1; }
    std::int32_t OpponentWinnedGameCount() const { return opponent_ ? opponent_->winnedGameCount : 0; }
    std::int32_t OpponentRank() const { return opponent_ ? opponent_->rank : -1; }

private:
    ProtoRef<ProtoUserInfo> opponent_;
};

}  // namespace tarnvale
