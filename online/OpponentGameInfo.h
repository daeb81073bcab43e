#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "online/PersonInfo.h"
#include "records/codec/ProtoTypes.h"
#include "records/protocol/BattleRecords.h"
#include "records/protocol/SharedRecords.h"

namespace tarnvale {

// The opponent's persons as the server relays them during a
// player-against-player game, one entry per person in order of first
// announcement. Dead persons stay, flagged, until announced again. Each
// operation answers the person it changed, or nothing for an id the mirror
// doesn't hold, so the caller raises its event only for a known person.
// The answered pointers stay valid until Clear.
class OpponentGameInfo final {
public:
    using PositionList = ProtoArray<ProtoRef<ProtoPersonPosition>>;

    // A known person keeps its first type; either way it is moved to the
    // spawn position and alive. A record without a usable position changes
    // nothing (logged).
    PersonInfo* CreatePerson(const InProtoNeedCreatePersonOnMap& data);
    PersonInfo* DestroyPerson(const InProtoNeedDestroyPersonOnMap& data);
    // Moves every known person the list names; answers every mirrored person,
    // in list order, whatever the list named.
    std::vector<PersonInfo> UpdatePositions(const PositionList& positions);
    PersonInfo* UpdateHealth(const InProtoUpdateHealthValue& data);
    PersonInfo* UpdateMana(const InProtoUpdateManaValue& data);
    PersonInfo* UpdateExperience(const InProtoUpdateExperienceValue& data);
    PersonInfo* UpdateLevel(const InProtoUpdateLevelValue& data);
    void Clear() { personsInfo_.clear(); }

    // The first entry with the id, or nothing.
    PersonInfo* Find(std::int64_t id);
    const std::deque<PersonInfo>& PersonsInfo() const { return personsInfo_; }

private:
    // A deque, so that adding a person leaves the answered pointers valid.
    std::deque<PersonInfo> personsInfo_;
};

}  // namespace tarnvale
