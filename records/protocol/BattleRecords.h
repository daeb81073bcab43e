/*
 * Plain data records for what happens in an online battle, with no behaviour beyond storing
 * values. A type carries a compile-time key and a static Fields() that returns pointers to its
 * data members in declaration order, so generic code can identify a record and walk its members
 * without code written per type. Sent records use keys 44 to 73 and received ones 84 to 108, and
 * no key is used twice. Many sent records have a received twin with the same members in the same
 * order, so a change to one usually concerns the other. The constructors check no ranges or ids.
 */
#pragma once

// The battle records of the online modes. Sent records (OutProto...) have one
// constructor taking their fields in order and cannot be made by the reader;
// received records (InProto...) start with every field at its default.

#include <cstdint>
#include <tuple>
#include <utility>

#include "platform/engine/Math.h"
#include "records/codec/ProtoTypes.h"
#include "records/protocol/GeometryRecords.h"
#include "records/protocol/SharedRecords.h"

namespace tarnvale {

// ---- Unit spawn and removal -------------------------------------------------

struct OutProtoMainHeroSpawned final {
    // The key belongs to the type, so it can be read without building a record. Do not compute a
    // twin's key from this one: the hero spawn pair is 44 and 86, which are 42 apart, while the
    // attack target pair is 47 and 90, which are 43 apart.
    static constexpr int kTypeKey = 44;
    std::int32_t uniquePersonId = 0;
    std::int32_t heroType = 0;
    // The first six constructor arguments share one integer type, so a call that swaps health and
    // mana still compiles. Compare call sites with the member order whenever an argument is added
    // or moved.
    std::int32_t health = 0;
    std::int32_t mana = 0;
    std::int32_t experience = 0;
    std::int32_t level = 0;
    // Built in the constructor from the same id that fills uniquePersonId, so the two start out
    // equal. With id 7, point (1, 2, 3) and speeds 5 and 0, uniquePersonId is 7 and the position
    // is made from 7, 1, 2, 3, 5, 0.
    ProtoRef<ProtoPersonPosition> spawnPosition;
    // The constructor takes this list by value and moves it in, so a caller that no longer needs
    // its own list can move it into the argument.
    ProtoArray<ProtoText> abilitiesData;
    float visualRange = 0;
    // The spawn position is made from the hero's id, point and speeds.
    OutProtoMainHeroSpawned(std::int32_t personId, std::int32_t heroTypeArg, std::int32_t healthArg,
                            std::int32_t manaArg, std::int32_t experienceArg, std::int32_t levelArg,
                            const engine::Vector3& position, float moveSpeed, float currentMoveSpeed,
                            ProtoArray<ProtoText> abilitiesDataArg, float visualRangeArg)
        : uniquePersonId(personId),
          heroType(heroTypeArg),
          health(healthArg),
          mana(manaArg),
          experience(experienceArg),
          level(levelArg),
          spawnPosition(MakeProto<ProtoPersonPosition>(personId, position.x, position.y, position.z, moveSpeed,
                                                       currentMoveSpeed)),
          abilitiesData(std::move(abilitiesDataArg)),
          visualRange(visualRangeArg) {}
    // Returns pointers to members, not values; the caller applies them to an object with the .*
    // operator. A new data member has to be added to this tuple as well, or code that works
    // through Fields() will not see it.
    static constexpr auto Fields() {
        using S = OutProtoMainHeroSpawned;
        return std::tuple{&S::uniquePersonId, &S::heroType,      &S::health,        &S::mana,       &S::experience,
                          &S::level,          &S::spawnPosition, &S::abilitiesData, &S::visualRange};
    }
};

// Has the same nine members in the same order as OutProtoMainHeroSpawned, under its own key.
// Adding, removing or reordering a member in one of them breaks that match, and the compiler will
// not report it.
struct InProtoSpawnAllyHero final {
    static constexpr int kTypeKey = 86;
    std::int32_t uniquePersonId = 0;
    std::int32_t heroType = 0;
    std::int32_t health = 0;
    std::int32_t mana = 0;
    std::int32_t experience = 0;
    std::int32_t level = 0;
    // No constructor fills this, unlike in the sent twin, so it keeps the default ProtoRef state
    // until something assigns a position.
    ProtoRef<ProtoPersonPosition> spawnPosition;
    ProtoArray<ProtoText> abilitiesData;
    float visualRange = 0;
    static constexpr auto Fields() {
        using S = InProtoSpawnAllyHero;
        return std::tuple{&S::uniquePersonId, &S::heroType,      &S::health,        &S::mana,       &S::experience,
                          &S::level,          &S::spawnPosition, &S::abilitiesData, &S::visualRange};
    }
};

// Carries the id alone, without the type, health or position that the ally hero record has, so the
// receiver must get those values from elsewhere.
struct InProtoSpawnMainHero final {
    static constexpr int kTypeKey = 85;
    std::int32_t uniquePersonId = 0;
    static constexpr auto Fields() { return std::tuple{&InProtoSpawnMainHero::uniquePersonId}; }
};

// Same shape as InProtoSpawnMainHero. Only the type and its key, 84 against 85, tell the base from
// the hero.
struct InProtoSpawnMainBase final {
    static constexpr int kTypeKey = 84;
    std::int32_t uniquePersonId = 0;
    static constexpr auto Fields() { return std::tuple{&InProtoSpawnMainBase::uniquePersonId}; }
};

// Unlike the hero spawn, this holds no position and no separate health or level. The enemy is
// described by a text, which is kept here unparsed.
struct InProtoSpawnEnemy final {
    static constexpr int kTypeKey = 88;
    ProtoText enemyData;
    // Starts at 0, so a record that was never filled looks the same as one that was sent a
    // coefficient of 0.
    float parametersCoef = 0;
    // The id comes last here, while the other records that carry a person id put it first. Keep
    // that in mind when copying a Fields() list from a neighbour.
    std::int32_t uniquePersonId = 0;
    static constexpr auto Fields() {
        using S = InProtoSpawnEnemy;
        return std::tuple{&S::enemyData, &S::parametersCoef, &S::uniquePersonId};
    }
};

struct OutProtoMainHeroIsDead final {
    static constexpr int kTypeKey = 45;
    std::int32_t personId = 0;
    // Explicit, so a bare integer cannot turn into a death record by accident where such a record
    // is expected.
    explicit OutProtoMainHeroIsDead(std::int32_t personIdArg) : personId(personIdArg) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoMainHeroIsDead::personId}; }
};

struct InProtoDestroyAllyHero final {
    static constexpr int kTypeKey = 87;
    std::int32_t personId = 0;
    static constexpr auto Fields() { return std::tuple{&InProtoDestroyAllyHero::personId}; }
};

// Identical in layout to OutProtoMainHeroIsDead. An enemy's death sent as the other type would
// still compile and carry a valid-looking id, but under key 45 instead of 46.
struct OutProtoEnemyIsDead final {
    static constexpr int kTypeKey = 46;
    std::int32_t personId = 0;
    explicit OutProtoEnemyIsDead(std::int32_t personIdArg) : personId(personIdArg) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoEnemyIsDead::personId}; }
};

struct InProtoDestroyEnemy final {
    static constexpr int kTypeKey = 89;
    std::int32_t personId = 0;
    static constexpr auto Fields() { return std::tuple{&InProtoDestroyEnemy::personId}; }
};

struct OutProtoPersonCreatedOnMap final {
    static constexpr int kTypeKey = 57;
    std::int32_t personId = 0;
    std::int32_t personType = 0;
    // A bare point, without the id and speeds that a ProtoPersonPosition is made from. The
    // constructor builds it straight from the engine vector, so the caller does not have to make a
    // record first.
    ProtoRef<ProtoVector3> spawnPosition;
    OutProtoPersonCreatedOnMap(std::int32_t personIdArg, std::int32_t personTypeArg,
                               const engine::Vector3& spawnPositionArg)
        : personId(personIdArg), personType(personTypeArg), spawnPosition(MakeProto<ProtoVector3>(spawnPositionArg)) {}
    static constexpr auto Fields() {
        using S = OutProtoPersonCreatedOnMap;
        return std::tuple{&S::personId, &S::personType, &S::spawnPosition};
    }
};

// Twin of OutProtoPersonCreatedOnMap: id, type and point in the same order, under key 100 instead
// of 57.
struct InProtoNeedCreatePersonOnMap final {
    static constexpr int kTypeKey = 100;
    std::int32_t personId = 0;
    std::int32_t personType = 0;
    ProtoRef<ProtoVector3> spawnPosition;
    static constexpr auto Fields() {
        using S = InProtoNeedCreatePersonOnMap;
        return std::tuple{&S::personId, &S::personType, &S::spawnPosition};
    }
};

struct OutProtoPersonDestroyedOnMap final {
    static constexpr int kTypeKey = 58;
    std::int32_t personId = 0;
    explicit OutProtoPersonDestroyedOnMap(std::int32_t personIdArg) : personId(personIdArg) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoPersonDestroyedOnMap::personId}; }
};

struct InProtoNeedDestroyPersonOnMap final {
    static constexpr int kTypeKey = 101;
    std::int32_t personId = 0;
    static constexpr auto Fields() { return std::tuple{&InProtoNeedDestroyPersonOnMap::personId}; }
};

// ---- Targets, movement and positions ----------------------------------------

struct OutProtoAttackTargetChanged final {
    static constexpr int kTypeKey = 47;
    std::int32_t personId = 0;
    // The record has no separate flag for having no target. If that state has to be sent, both
    // ends must agree on an id value for it.
    std::int32_t targetId = 0;
    OutProtoAttackTargetChanged(std::int32_t personIdArg, std::int32_t targetIdArg)
        : personId(personIdArg), targetId(targetIdArg) {}
    static constexpr auto Fields() {
        using S = OutProtoAttackTargetChanged;
        return std::tuple{&S::personId, &S::targetId};
    }
};

// Holds the same pair as the sent record: first the person whose target is set, then the target.
// Both are plain integers, so reading them the wrong way round gives no compile error.
struct InProtoSetAttackTarget final {
    static constexpr int kTypeKey = 90;
    std::int32_t personId = 0;
    std::int32_t targetId = 0;
    static constexpr auto Fields() {
        using S = InProtoSetAttackTarget;
        return std::tuple{&S::personId, &S::targetId};
    }
};

// Same two members as OutProtoAttackTargetChanged but a separate type with its own key, so an
// attack target and a pursuit target can be reported independently for one person.
struct OutProtoAimOfPersecutionChanged final {
    static constexpr int kTypeKey = 48;
    std::int32_t personId = 0;
    std::int32_t targetId = 0;
    OutProtoAimOfPersecutionChanged(std::int32_t personIdArg, std::int32_t targetIdArg)
        : personId(personIdArg), targetId(targetIdArg) {}
    static constexpr auto Fields() {
        using S = OutProtoAimOfPersecutionChanged;
        return std::tuple{&S::personId, &S::targetId};
    }
};

struct InProtoSetAimOfPersecution final {
    static constexpr int kTypeKey = 91;
    std::int32_t personId = 0;
    std::int32_t targetId = 0;
    static constexpr auto Fields() {
        using S = InProtoSetAimOfPersecution;
        return std::tuple{&S::personId, &S::targetId};
    }
};

struct OutProtoMoveDestination final {
    static constexpr int kTypeKey = 49;
    // The caller hands over a finished position record, which is stored as it is. This differs
    // from OutProtoMainHeroSpawned, which builds its position from loose values.
    ProtoRef<ProtoPersonPosition> destination;
    explicit OutProtoMoveDestination(ProtoRef<ProtoPersonPosition> destinationArg)
        : destination(std::move(destinationArg)) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoMoveDestination::destination}; }
};

// The record has no person id of its own. Whatever identifies the mover has to come from the
// position record inside it, which is also true of the sent twin.
struct InProtoSetMoveTo final {
    static constexpr int kTypeKey = 92;
    ProtoRef<ProtoPersonPosition> destination;
    static constexpr auto Fields() { return std::tuple{&InProtoSetMoveTo::destination}; }
};

struct OutProtoPositionsChanged final {
    static constexpr int kTypeKey = 59;
    // One record carries a whole batch of positions. An empty list is accepted, and nothing here
    // removes duplicates, so two entries for the same person would both stay in the list.
    ProtoArray<ProtoRef<ProtoPersonPosition>> personPositionList;
    explicit OutProtoPositionsChanged(ProtoArray<ProtoRef<ProtoPersonPosition>> personPositionListArg)
        : personPositionList(std::move(personPositionListArg)) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoPositionsChanged::personPositionList}; }
};

struct InProtoNeedUpdatePositions final {
    static constexpr int kTypeKey = 102;
    ProtoArray<ProtoRef<ProtoPersonPosition>> personPositionList;
    static constexpr auto Fields() { return std::tuple{&InProtoNeedUpdatePositions::personPositionList}; }
};

// ---- Attacks, damage, abilities and effects ---------------------------------

struct OutProtoAttackHitResult final {
    static constexpr int kTypeKey = 50;
    std::int32_t personId = 0;
    ProtoText message;
    // The constructor takes an engine colour and converts it through ProtoColor::FromEngine, so
    // callers do not handle the protocol colour type. In the received twin the protocol form is
    // stored, and converting it back is left to the reader of the record.
    ProtoRef<ProtoColor> color;
    OutProtoAttackHitResult(std::int32_t personIdArg, ProtoText messageArg, const engine::Color& colorArg)
        : personId(personIdArg),
          message(std::move(messageArg)),
          color(MakeProto<ProtoColor>(ProtoColor::FromEngine(colorArg))) {}
    static constexpr auto Fields() {
        using S = OutProtoAttackHitResult;
        return std::tuple{&S::personId, &S::message, &S::color};
    }
};

struct InProtoAttackResult final {
    static constexpr int kTypeKey = 93;
    std::int32_t personId = 0;
    ProtoText message;
    ProtoRef<ProtoColor> color;
    static constexpr auto Fields() {
        using S = InProtoAttackResult;
        return std::tuple{&S::personId, &S::message, &S::color};
    }
};

struct OutProtoSendDamage final {
    static constexpr int kTypeKey = 51;
    std::int32_t aggressorId = 0;
    std::int32_t targetId = 0;
    std::int32_t damageType = 0;
    // A float, while health values in these records are integers, so any rounding happens outside
    // them. The argument before it is an integer: calling with (3, 9, 12.5f, 1) compiles, but
    // stores damageType 12 and amount 1.
    float amount = 0;
    OutProtoSendDamage(std::int32_t aggressorIdArg, std::int32_t targetIdArg, std::int32_t damageTypeArg,
                       float amountArg)
        : aggressorId(aggressorIdArg), targetId(targetIdArg), damageType(damageTypeArg), amount(amountArg) {}
    static constexpr auto Fields() {
        using S = OutProtoSendDamage;
        return std::tuple{&S::aggressorId, &S::targetId, &S::damageType, &S::amount};
    }
};

struct InProtoSetDamage final {
    static constexpr int kTypeKey = 94;
    std::int32_t aggressorId = 0;
    std::int32_t targetId = 0;
    std::int32_t damageType = 0;
    float amount = 0;
    static constexpr auto Fields() {
        using S = InProtoSetDamage;
        return std::tuple{&S::aggressorId, &S::targetId, &S::damageType, &S::amount};
    }
};

struct OutProtoPlayAttackAnimation final {
    static constexpr int kTypeKey = 52;
    std::int32_t personId = 0;
    // A plain integer with no enum or range check, so a receiver has to cope with a value it does
    // not know.
    std::int32_t attackType = 0;
    OutProtoPlayAttackAnimation(std::int32_t personIdArg, std::int32_t attackTypeArg)
        : personId(personIdArg), attackType(attackTypeArg) {}
    static constexpr auto Fields() {
        using S = OutProtoPlayAttackAnimation;
        return std::tuple{&S::personId, &S::attackType};
    }
};

struct InProtoPlayAttackAnimation final {
    static constexpr int kTypeKey = 95;
    std::int32_t personId = 0;
    std::int32_t attackType = 0;
    static constexpr auto Fields() {
        using S = InProtoPlayAttackAnimation;
        return std::tuple{&S::personId, &S::attackType};
    }
};

// Has the same members as OutProtoPlayAttackAnimation, including the name attackType, but is a
// separate message under key 53. Sending one does not send the other.
struct OutProtoHeroUseAbility final {
    static constexpr int kTypeKey = 53;
    std::int32_t personId = 0;
    std::int32_t attackType = 0;
    OutProtoHeroUseAbility(std::int32_t personIdArg, std::int32_t attackTypeArg)
        : personId(personIdArg), attackType(attackTypeArg) {}
    static constexpr auto Fields() {
        using S = OutProtoHeroUseAbility;
        return std::tuple{&S::personId, &S::attackType};
    }
};

struct InProtoApplyHeroAbility final {
    static constexpr int kTypeKey = 96;
    std::int32_t personId = 0;
    std::int32_t attackType = 0;
    static constexpr auto Fields() {
        using S = InProtoApplyHeroAbility;
        return std::tuple{&S::personId, &S::attackType};
    }
};

// Adding and removing an effect are two types with equal layouts, so the direction of the change
// is given by the key alone, 54 or 55. The received pair works the same way with 97 and 98.
struct OutProtoAddEffect final {
    static constexpr int kTypeKey = 54;
    std::int32_t personId = 0;
    std::int32_t effectId = 0;
    OutProtoAddEffect(std::int32_t personIdArg, std::int32_t effectIdArg)
        : personId(personIdArg), effectId(effectIdArg) {}
    static constexpr auto Fields() {
        using S = OutProtoAddEffect;
        return std::tuple{&S::personId, &S::effectId};
    }
};

struct OutProtoRemoveEffect final {
    static constexpr int kTypeKey = 55;
    std::int32_t personId = 0;
    std::int32_t effectId = 0;
    OutProtoRemoveEffect(std::int32_t personIdArg, std::int32_t effectIdArg)
        : personId(personIdArg), effectId(effectIdArg) {}
    static constexpr auto Fields() {
        using S = OutProtoRemoveEffect;
        return std::tuple{&S::personId, &S::effectId};
    }
};

struct InProtoAddEffect final {
    static constexpr int kTypeKey = 97;
    std::int32_t personId = 0;
    std::int32_t effectId = 0;
    static constexpr auto Fields() {
        using S = InProtoAddEffect;
        return std::tuple{&S::personId, &S::effectId};
    }
};

struct InProtoRemoveEffect final {
    static constexpr int kTypeKey = 98;
    std::int32_t personId = 0;
    std::int32_t effectId = 0;
    static constexpr auto Fields() {
        using S = InProtoRemoveEffect;
        return std::tuple{&S::personId, &S::effectId};
    }
};

// ---- Unit values ------------------------------------------------------------

struct OutProtoHealthValueChanged final {
    static constexpr int kTypeKey = 60;
    std::int32_t personId = 0;
    std::int32_t currentValue = 0;
    // Sent with the current value, so the receiver gets both numbers from one record. With
    // arguments (7, 80, 100), person 7 has currentValue 80 and maxValue 100. Nothing limits the
    // first to the second.
    std::int32_t maxValue = 0;
    OutProtoHealthValueChanged(std::int32_t personIdArg, std::int32_t currentValueArg, std::int32_t maxValueArg)
        : personId(personIdArg), currentValue(currentValueArg), maxValue(maxValueArg) {}
    static constexpr auto Fields() {
        using S = OutProtoHealthValueChanged;
        return std::tuple{&S::personId, &S::currentValue, &S::maxValue};
    }
};

struct InProtoUpdateHealthValue final {
    static constexpr int kTypeKey = 103;
    std::int32_t personId = 0;
    std::int32_t currentValue = 0;
    std::int32_t maxValue = 0;
    static constexpr auto Fields() {
        using S = InProtoUpdateHealthValue;
        return std::tuple{&S::personId, &S::currentValue, &S::maxValue};
    }
};

// Mana has the same layout as health but its own type, so a mismatch between the two is caught
// where a specific record type is expected.
struct OutProtoManaValueChanged final {
    static constexpr int kTypeKey = 61;
    std::int32_t personId = 0;
    std::int32_t currentValue = 0;
    std::int32_t maxValue = 0;
    OutProtoManaValueChanged(std::int32_t personIdArg, std::int32_t currentValueArg, std::int32_t maxValueArg)
        : personId(personIdArg), currentValue(currentValueArg), maxValue(maxValueArg) {}
    static constexpr auto Fields() {
        using S = OutProtoManaValueChanged;
        return std::tuple{&S::personId, &S::currentValue, &S::maxValue};
    }
};

struct InProtoUpdateManaValue final {
    static constexpr int kTypeKey = 104;
    std::int32_t personId = 0;
    std::int32_t currentValue = 0;
    std::int32_t maxValue = 0;
    static constexpr auto Fields() {
        using S = InProtoUpdateManaValue;
        return std::tuple{&S::personId, &S::currentValue, &S::maxValue};
    }
};

struct OutProtoExperienceValueChanged final {
    static constexpr int kTypeKey = 62;
    std::int32_t personId = 0;
    std::int32_t currentValue = 0;
    // Stands where the health and mana records have maxValue. Code that treats the three alike can
    // rely on the position in the tuple, but not on the member name.
    std::int32_t needValue = 0;
    OutProtoExperienceValueChanged(std::int32_t personIdArg, std::int32_t currentValueArg, std::int32_t needValueArg)
        : personId(personIdArg), currentValue(currentValueArg), needValue(needValueArg) {}
    static constexpr auto Fields() {
        using S = OutProtoExperienceValueChanged;
        return std::tuple{&S::personId, &S::currentValue, &S::needValue};
    }
};

struct InProtoUpdateExperienceValue final {
    static constexpr int kTypeKey = 105;
    std::int32_t personId = 0;
    std::int32_t currentValue = 0;
    std::int32_t needValue = 0;
    static constexpr auto Fields() {
        using S = InProtoUpdateExperienceValue;
        return std::tuple{&S::personId, &S::currentValue, &S::needValue};
    }
};

// Only the level itself is sent. There is no upper value as in the health, mana and experience
// records.
struct OutProtoLevelValueChanged final {
    static constexpr int kTypeKey = 63;
    std::int32_t personId = 0;
    std::int32_t currentValue = 0;
    OutProtoLevelValueChanged(std::int32_t personIdArg, std::int32_t currentValueArg)
        : personId(personIdArg), currentValue(currentValueArg) {}
    static constexpr auto Fields() {
        using S = OutProtoLevelValueChanged;
        return std::tuple{&S::personId, &S::currentValue};
    }
};

struct InProtoUpdateLevelValue final {
    static constexpr int kTypeKey = 106;
    std::int32_t personId = 0;
    std::int32_t currentValue = 0;
    static constexpr auto Fields() {
        using S = InProtoUpdateLevelValue;
        return std::tuple{&S::personId, &S::currentValue};
    }
};

// ---- Game start, end, troubles and logs -------------------------------------

struct OutProtoReadyToStart final {
    // The keys do not follow the order of the file: this one is 56, although the record above it
    // that is sent has 63. Search the whole file before choosing a new key.
    static constexpr int kTypeKey = 56;
    std::int32_t gameId = 0;
    explicit OutProtoReadyToStart(std::int32_t gameIdArg) : gameId(gameIdArg) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoReadyToStart::gameId}; }
};

struct InProtoStartGame final {
    static constexpr int kTypeKey = 99;
    // Kept as text exactly as received, unlike the float timeMarker of the sent records below. The
    // record also holds no game id, so it does not say which game is starting.
    ProtoText serverTime;
    static constexpr auto Fields() { return std::tuple{&InProtoStartGame::serverTime}; }
};

// Holds results for display or storage only as delivered; the two floats are neither scaled nor
// limited here. It has no person id, so it applies to whoever receives it.
struct InProtoYouAreWin final {
    static constexpr int kTypeKey = 107;
    std::int32_t currentMultiplayerRank = 0;
    float rankRatePercent = 0;
    float percentToNextRank = 0;
    static constexpr auto Fields() {
        using S = InProtoYouAreWin;
        return std::tuple{&S::currentMultiplayerRank, &S::rankRatePercent, &S::percentToNextRank};
    }
};

// Carries just a time. The records for a destroyed base and a completed session add a log dump, so
// leaving through this record takes no log along.
struct OutProtoGameSessionLeave final {
    static constexpr int kTypeKey = 65;
    float timeMarker = 0;
    explicit OutProtoGameSessionLeave(float timeMarkerArg) : timeMarker(timeMarkerArg) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoGameSessionLeave::timeMarker}; }
};

struct OutProtoBaseHasBeenDestroyed final {
    static constexpr int kTypeKey = 64;
    float timeMarker = 0;
    // The constructor moves the list in, so a caller that passed its own list with std::move
    // should not count on its contents afterwards.
    ProtoArray<ProtoRef<ProtoLogInfo>> logDump;
    OutProtoBaseHasBeenDestroyed(float timeMarkerArg, ProtoArray<ProtoRef<ProtoLogInfo>> logDumpArg)
        : timeMarker(timeMarkerArg), logDump(std::move(logDumpArg)) {}
    static constexpr auto Fields() {
        using S = OutProtoBaseHasBeenDestroyed;
        return std::tuple{&S::timeMarker, &S::logDump};
    }
};

// Same members as OutProtoBaseHasBeenDestroyed. The key, 67 against 64, is what separates the two
// outcomes.
struct OutProtoGameSessionComplete final {
    static constexpr int kTypeKey = 67;
    float timeMarker = 0;
    ProtoArray<ProtoRef<ProtoLogInfo>> logDump;
    OutProtoGameSessionComplete(float timeMarkerArg, ProtoArray<ProtoRef<ProtoLogInfo>> logDumpArg)
        : timeMarker(timeMarkerArg), logDump(std::move(logDumpArg)) {}
    static constexpr auto Fields() {
        using S = OutProtoGameSessionComplete;
        return std::tuple{&S::timeMarker, &S::logDump};
    }
};

struct OutProtoActivateTrouble final {
    static constexpr int kTypeKey = 68;
    float timeMarker = 0;
    ProtoText troubleId;
    OutProtoActivateTrouble(float timeMarkerArg, ProtoText troubleIdArg)
        : timeMarker(timeMarkerArg), troubleId(std::move(troubleIdArg)) {}
    static constexpr auto Fields() {
        using S = OutProtoActivateTrouble;
        return std::tuple{&S::timeMarker, &S::troubleId};
    }
};

// Does not mirror the sent record of the same name: that one has a time before the id, this one
// only the id. Their Fields() tuples therefore differ in length, two entries against one.
struct InProtoActivateTrouble final {
    static constexpr int kTypeKey = 108;
    ProtoText troubleId;
    static constexpr auto Fields() { return std::tuple{&InProtoActivateTrouble::troubleId}; }
};

struct OutProtoLogStartGameSession final {
    static constexpr int kTypeKey = 66;
    float timeMarker = 0;
    explicit OutProtoLogStartGameSession(float timeMarkerArg) : timeMarker(timeMarkerArg) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoLogStartGameSession::timeMarker}; }
};

struct OutProtoLogStartEnemyWave final {
    static constexpr int kTypeKey = 69;
    float timeMarker = 0;
    std::int32_t waveId = 0;
    // Given when the wave starts; the matching end record repeats waveId but has no count. The
    // arguments convert silently, so calling with (3, 12.5f, 10) stores timeMarker 3 and waveId
    // 12.
    std::int32_t enemyCount = 0;
    OutProtoLogStartEnemyWave(float timeMarkerArg, std::int32_t waveIdArg, std::int32_t enemyCountArg)
        : timeMarker(timeMarkerArg), waveId(waveIdArg), enemyCount(enemyCountArg) {}
    static constexpr auto Fields() {
        using S = OutProtoLogStartEnemyWave;
        return std::tuple{&S::timeMarker, &S::waveId, &S::enemyCount};
    }
};

struct OutProtoLogEndEnemyWave final {
    static constexpr int kTypeKey = 70;
    float timeMarker = 0;
    std::int32_t waveId = 0;
    OutProtoLogEndEnemyWave(float timeMarkerArg, std::int32_t waveIdArg)
        : timeMarker(timeMarkerArg), waveId(waveIdArg) {}
    static constexpr auto Fields() {
        using S = OutProtoLogEndEnemyWave;
        return std::tuple{&S::timeMarker, &S::waveId};
    }
};

// Names the wave the enemy belongs to, not the enemy itself. Several spawns in one wave differ
// only by timeMarker, and two with the same time are indistinguishable.
struct OutProtoLogSpawnEnemy final {
    static constexpr int kTypeKey = 71;
    float timeMarker = 0;
    std::int32_t waveId = 0;
    OutProtoLogSpawnEnemy(float timeMarkerArg, std::int32_t waveIdArg) : timeMarker(timeMarkerArg), waveId(waveIdArg) {}
    static constexpr auto Fields() {
        using S = OutProtoLogSpawnEnemy;
        return std::tuple{&S::timeMarker, &S::waveId};
    }
};

// Matches the spawn log in shape, so kills can be counted against spawns per waveId, but a kill
// cannot be linked to one particular spawn.
struct OutProtoLogKillEnemy final {
    static constexpr int kTypeKey = 72;
    float timeMarker = 0;
    std::int32_t waveId = 0;
    OutProtoLogKillEnemy(float timeMarkerArg, std::int32_t waveIdArg) : timeMarker(timeMarkerArg), waveId(waveIdArg) {}
    static constexpr auto Fields() {
        using S = OutProtoLogKillEnemy;
        return std::tuple{&S::timeMarker, &S::waveId};
    }
};

// Holds neither a wave nor a person id, unlike the enemy logs, so the time is the only detail this
// record gives.
struct OutProtoLogKillHero final {
    static constexpr int kTypeKey = 73;
    float timeMarker = 0;
    explicit OutProtoLogKillHero(float timeMarkerArg) : timeMarker(timeMarkerArg) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoLogKillHero::timeMarker}; }
};

}  // namespace tarnvale
