#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

#include "records/codec/ProtoTypes.h"
#include "records/protocol/SharedRecords.h"

namespace tarnvale {

struct HeroProgressInfo;

// A value of the profile dictionary the profile assembles for a send: absent,
// a text, a number, or one of the two record lists.
using ProtoDictionaryValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, bool,
                                          ProtoArray<ProtoRef<HeroProgressInfo>>, ProtoArray<ProtoRef<ProtoReason>>>;
using ProtoDictionary = std::map<std::string, ProtoDictionaryValue, std::less<>>;

namespace codec {
// Dictionary reads shared by the records built from one; each fails on a
// missing key or a value of the wrong kind.
ProtoResult<ProtoText> DictionaryText(const ProtoDictionary& dictionary, std::string_view key);
ProtoResult<std::int32_t> DictionaryInt(const ProtoDictionary& dictionary, std::string_view key);
template <class R>
ProtoResult<ProtoArray<ProtoRef<R>>> DictionaryList(const ProtoDictionary& dictionary, std::string_view key) {
    auto it = dictionary.find(key);
    if (it == dictionary.end()) {
        return ProtoError{ProtoErrorCode::Argument, "Missing dictionary key \"" + std::string(key) + "\""};
    }
    if (std::holds_alternative<std::monostate>(it->second)) return ProtoArray<ProtoRef<R>>{};
    if (const auto* list = std::get_if<ProtoArray<ProtoRef<R>>>(&it->second)) return *list;
    return ProtoError{ProtoErrorCode::Argument, "Dictionary key \"" + std::string(key) + "\" holds the wrong kind"};
}
}  // namespace codec

// One hero's progress inside the profile; `type` is the HeroType value plus one.
struct HeroProgressInfo final {
    static constexpr int kTypeKey = 110;
    std::int32_t type = -1;
    std::int32_t level = -1;
    std::int32_t experience = -1;
    ProtoText abilitiesData;
    ProtoText thingsData;

    // From the hero dictionary: "type", "level", "experience", "abilities", "things".
    static ProtoResult<HeroProgressInfo> FromDictionary(const ProtoDictionary& dictionary);

    static constexpr auto Fields() {
        using S = HeroProgressInfo;
        return std::tuple{&S::type, &S::level, &S::experience, &S::abilitiesData, &S::thingsData};
    }
};

// The server's copy of the player profile; -1 means "not set".
struct ProtoPlayerProfile final {
    static constexpr int kTypeKey = 26;
    using HeroProgressInfo = tarnvale::HeroProgressInfo;

    ProtoText userName;
    ProtoText fbId;
    ProtoText orvaneId;
    ProtoText locationCountry;
    std::int32_t userAge = -1;
    std::int32_t userGender = -1;
    std::int32_t userGameExperienceYears = -1;
    std::int32_t userLevel = -1;
    std::int32_t userExperience = -1;
    ProtoArray<ProtoRef<HeroProgressInfo>> heroProgressList;
    ProtoText bag;
    std::int32_t runeCount = -1;
    std::int32_t goldCount = -1;
    ProtoText boosts;
    ProtoText chests;
    ProtoText lastOpenChest;
    ProtoText deviceId;
    ProtoText adventureProgress;
    ProtoText curentLevel;
    std::int32_t adventureModeGamesPlayed = -1;
    std::int32_t adventureModeGamesWinned = -1;
    std::int32_t adventureModeGamesLosses = -1;
    std::int32_t multiplayerModeGamesPlayed = -1;
    std::int32_t multiplayerModeGamesWinned = -1;
    std::int32_t multiplayerModeGamesLosses = -1;
    ProtoText mapChests;

    // From the profile dictionary; every one of the 26 keys must be there.
    static ProtoResult<ProtoPlayerProfile> FromDictionary(const ProtoDictionary& dictionary);

    static constexpr auto Fields() {
        using S = ProtoPlayerProfile;
        return std::tuple{&S::userName,
                          &S::fbId,
                          &S::orvaneId,
                          &S::locationCountry,
                          &S::userAge,
                          &S::userGender,
                          &S::userGameExperienceYears,
                          &S::userLevel,
                          &S::userExperience,
                          &S::heroProgressList,
                          &S::bag,
                          &S::runeCount,
                          &S::goldCount,
                          &S::boosts,
                          &S::chests,
                          &S::lastOpenChest,
                          &S::deviceId,
                          &S::adventureProgress,
                          &S::curentLevel,
                          &S::adventureModeGamesPlayed,
                          &S::adventureModeGamesWinned,
                          &S::adventureModeGamesLosses,
                          &S::multiplayerModeGamesPlayed,
                          &S::multiplayerModeGamesWinned,
                          &S::multiplayerModeGamesLosses,
                          &S::mapChests};
    }
};

}  // namespace tarnvale
