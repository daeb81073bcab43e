#pragma once

#include <cstdint>
#include <tuple>
#include <utility>

#include "records/codec/ProtoTypes.h"
#include "records/protocol/GeometryRecords.h"

namespace tarnvale {

// A unit's position and speeds in the online modes.
struct ProtoPersonPosition final {
    static constexpr int kTypeKey = 22;
    // Squared distance above which a move counts as a change.
    static constexpr float CHANGE_POSITION_FILTER = 0.05f;

    std::int32_t personId = 0;
    ProtoRef<ProtoVector3> position = MakeProto<ProtoVector3>();
    float moveSpeed = 0;
    float currentMoveSpeed = 0;

    ProtoPersonPosition() = default;
    // The reader gives the position, from one block for a whole batch.
    explicit ProtoPersonPosition(ProtoForReading) : position(nullptr) {}
    ProtoPersonPosition(std::int32_t personIdArg, float x, float y, float z, float moveSpeedArg,
                        float currentMoveSpeedArg)
        : personId(personIdArg),
          position(MakeProto<ProtoVector3>(x, y, z)),
          moveSpeed(moveSpeedArg),
          currentMoveSpeed(currentMoveSpeedArg) {}

    // Whether the unit moved or changed speed enough to be sent again; the new
    // values are stored either way (as a new position record).
    bool Update(float x, float y, float z, float moveSpeedArg, float currentMoveSpeedArg) {
        const float dx = x - position->x;
        const float dy = y - position->y;
        const float dz = z - position->z;
        const bool changed = dx * dx + dy * dy + dz * dz > CHANGE_POSITION_FILTER || moveSpeedArg != moveSpeed ||
                             currentMoveSpeedArg != currentMoveSpeed;
        position = MakeProto<ProtoVector3>(x, y, z);
        moveSpeed = moveSpeedArg;
        currentMoveSpeed = currentMoveSpeedArg;
        return changed;
    }

    static constexpr auto Fields() {
        using S = ProtoPersonPosition;
        return std::tuple{&S::personId, &S::position, &S::moveSpeed, &S::currentMoveSpeed};
    }
};

// A player's matchmaking card; -1 means "not set".
struct ProtoUserInfo final {
    static constexpr int kTypeKey = 23;
    ProtoText userName;
    std::int32_t heroLevel = -1;
    std::int32_t heroExperience = -1;
    std::int32_t heroExperienceToNextLevel = -1;
    std::int32_t heroType = -1;
    std::int32_t winnedGameCount = -1;
    std::int32_t rank = -1;

    ProtoUserInfo() = default;
    ProtoUserInfo(ProtoText userNameArg, std::int32_t heroLevelArg, std::int32_t heroExperienceArg,
                  std::int32_t heroExperienceToNextLevelArg, std::int32_t heroTypeArg, std::int32_t winnedGameCountArg,
                  std::int32_t rankArg)
        : userName(std::move(userNameArg)),
          heroLevel(heroLevelArg),
          heroExperience(heroExperienceArg),
          heroExperienceToNextLevel(heroExperienceToNextLevelArg),
          heroType(heroTypeArg),
          winnedGameCount(winnedGameCountArg),
          rank(rankArg) {}

    static constexpr auto Fields() {
        using S = ProtoUserInfo;
        return std::tuple{
            &S::userName,        &S::heroLevel, &S::heroExperience, &S::heroExperienceToNextLevel, &S::heroType,
            &S::winnedGameCount, &S::rank};
    }
};

struct ProtoLeaderboardUserInfo final {
    static constexpr int kTypeKey = 24;
    std::int32_t placeNumber = -1;
    ProtoText userName;
    ProtoText fbId;
    std::int32_t points = -1;
    ProtoText country;
    std::int32_t battles = -1;
    std::int32_t wins = -1;
    std::int32_t losses = -1;
    std::int32_t dynamic = 0;

    static constexpr auto Fields() {
        using S = ProtoLeaderboardUserInfo;
        return std::tuple{&S::placeNumber, &S::userName, &S::fbId,   &S::points, &S::country,
                          &S::battles,     &S::wins,     &S::losses, &S::dynamic};
    }
};

// The recorded reason of a gold or rune change; only ever written.
struct ProtoReason final {
    static constexpr int kTypeKey = 25;
    std::int32_t currentValue = 0;
    std::int32_t changeAmount = 0;
    ProtoText reason;

    ProtoReason(std::int32_t currentValueArg, std::int32_t changeAmountArg, ProtoText reasonArg)
        : currentValue(currentValueArg), changeAmount(changeAmountArg), reason(std::move(reasonArg)) {}

    static constexpr auto Fields() {
        using S = ProtoReason;
        return std::tuple{&S::currentValue, &S::changeAmount, &S::reason};
    }
};

// One line of a player-versus-player game log; only ever written.
struct ProtoLogInfo final {
    static constexpr int kTypeKey = 27;
    ProtoText eventName;
    float timeMarker = 0;

    ProtoLogInfo(ProtoText eventNameArg, float timeMarkerArg)
        : eventName(std::move(eventNameArg)), timeMarker(timeMarkerArg) {}

    static constexpr auto Fields() {
        using S = ProtoLogInfo;
        return std::tuple{&S::eventName, &S::timeMarker};
    }
};

}  // namespace tarnvale
