/*
 * Keeps a local mirror of the opponent's persons and applies relayed records to it, one operation
 * per kind of record. CreatePerson is the sole way in; the other operations look the id up through
 * Find and leave the mirror as it is when nothing matches. Positions pass through RelayedPosition,
 * so a missing or non-finite vector never reaches an entry.
 */
#include "online/OpponentGameInfo.h"

#include <cmath>
#include <optional>

#include "foundation/tools/Console.h"

namespace tarnvale {

namespace {

constexpr const char* kOpponentInfoClass = "OpponentGameInfo";
// Every kind flag a person may carry: Trap is the highest.
constexpr std::int32_t kKnownPersonTypes = (static_cast<std::int32_t>(PersonType::Trap) << 1) - 1;

// The world position of a relayed vector; nothing when it is absent or not finite.
std::optional<engine::Vector3> RelayedPosition(const ProtoRef<ProtoVector3>& vector) {
    if (!vector) return std::nullopt;
    const engine::Vector3 position = vector->ToEngine();
    // One NaN or infinite coordinate rejects the whole vector, so a person is never moved along
    // just some of its axes.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return std::nullopt;
    return position;
}

}  // namespace

PersonInfo* OpponentGameInfo::Find(std::int64_t id) {
    for (PersonInfo& person : personsInfo_) {
        if (person.id == id) return &person;
    }
    return nullptr;
}

PersonInfo* OpponentGameInfo::CreatePerson(const InProtoNeedCreatePersonOnMap& data) {
    // The position is checked before anything else, so a bad record neither adds a person nor
    // revives a dead one.
    const std::optional<engine::Vector3> position = RelayedPosition(data.spawnPosition);
    if (!position) {
        Console::Error(kOpponentInfoClass, "CreatePerson()", "no usable spawn position for person", data.personId);
        return nullptr;
    }
    PersonInfo* person = Find(data.personId);
    if (person == nullptr) {
        // The mask has every bit up to Trap's set. If Trap were 8, it would be 15: a combination
        // such as 3 passes, while 16 is refused. Zero passes too.
        if (data.personType < 0 || (data.personType & ~kKnownPersonTypes) != 0) {
            Console::Error(kOpponentInfoClass, "CreatePerson()", "unknown person type", data.personType, "for person",
                           data.personId);
            return nullptr;
        }
        person = &personsInfo_.emplace_back(data.personId, static_cast<PersonType>(data.personType));
    }
    // For a person already known, just these two fields change; its health, mana, experience and
    // level keep their last values.
    person->position = *position;
    person->isDeath = false;
    return person;
}

PersonInfo* OpponentGameInfo::DestroyPerson(const InProtoNeedDestroyPersonOnMap& data) {
    PersonInfo* person = Find(data.personId);
    // The entry stays in place, so a later CreatePerson finds it and clears the flag.
    if (person != nullptr) person->isDeath = true;
    return person;
}

std::vector<PersonInfo> OpponentGameInfo::UpdatePositions(const PositionList& positions) {
    if (positions) {
        for (const ProtoRef<ProtoPersonPosition>& record : *positions) {
            // An empty record or an unknown id is skipped without ending the loop, so the rest of
            // the list still applies.
            if (!record) continue;
            PersonInfo* person = Find(record->personId);
            if (person == nullptr) continue;
            if (const std::optional<engine::Vector3> position = RelayedPosition(record->position)) {
                person->position = *position;
            } else {
                Console::Error(kOpponentInfoClass, "UpdatePositions()", "no usable position for person",
                               record->personId);
            }
        }
    }
    // These are copies: changing them doesn't touch the mirror.
    return std::vector<PersonInfo>(personsInfo_.begin(), personsInfo_.end());
}

PersonInfo* OpponentGameInfo::UpdateHealth(const InProtoUpdateHealthValue& data) {
    PersonInfo* person = Find(data.personId);
    if (person == nullptr) return nullptr;
    // Stored as relayed, without a range check. PersonInfo limits the value on reading, so 150 of
    // 100 gives a fraction of 1.
    person->health = data.currentValue;
    person->maxHealth = data.maxValue;
    return person;
}

PersonInfo* OpponentGameInfo::UpdateMana(const InProtoUpdateManaValue& data) {
    PersonInfo* person = Find(data.personId);
    if (person == nullptr) return nullptr;
    person->mana = data.currentValue;
    person->maxMana = data.maxValue;
    return person;
}

PersonInfo* OpponentGameInfo::UpdateExperience(const InProtoUpdateExperienceValue& data) {
    PersonInfo* person = Find(data.personId);
    if (person == nullptr) return nullptr;
    person->experience = data.currentValue;
    person->experienceToNextLevel = data.needValue;
    return person;
}

PersonInfo* OpponentGameInfo::UpdateLevel(const InProtoUpdateLevelValue& data) {
    PersonInfo* person = Find(data.personId);
    if (person == nullptr) return nullptr;
    person->level = data.currentValue;
    return person;
}

}  // namespace tarnvale
