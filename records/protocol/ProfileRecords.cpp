/*
 * Builds hero progress and player profile records out of a dictionary of variant values. Both
 * FromDictionary functions walk small tables that pair a key with a pointer to member, read each
 * value through the shared dictionary helpers and store it in a local record. The first missing
 * key or wrong kind ends the build and its error is returned, so a half-filled record never
 * reaches the caller.
 */
#include "records/protocol/ProfileRecords.h"

#include <string>

namespace tarnvale {

namespace codec {

namespace {

ProtoError WrongKind(std::string_view key) {
    return {ProtoErrorCode::Argument, "Dictionary key \"" + std::string(key) + "\" holds the wrong kind"};
}

const ProtoDictionaryValue* Lookup(const ProtoDictionary& dictionary, std::string_view key) {
    // The map compares with std::less<>, so the string_view is looked up directly, with no
    // temporary std::string.
    auto it = dictionary.find(key);
    // Null means only that the key is missing; an entry holding monostate still gives a pointer.
    // The pointer leads into the map and is good only while that entry exists.
    return it == dictionary.end() ? nullptr : &it->second;
}

}  // namespace

ProtoResult<ProtoText> DictionaryText(const ProtoDictionary& dictionary, std::string_view key) {
    const auto* value = Lookup(dictionary, key);
    if (!value) return ProtoError{ProtoErrorCode::Argument, "Missing dictionary key \"" + std::string(key) + "\""};
    // A text field takes the text form of the value.
    if (const auto* text = std::get_if<std::string>(value)) return ProtoText{*text};
    // Numbers become decimal text, so an int32 42 is read as "42". A monostate or a record list
    // matches none of these branches and ends as the wrong kind.
    if (const auto* i32 = std::get_if<std::int32_t>(value)) return ProtoText{std::to_string(*i32)};
    if (const auto* i64 = std::get_if<std::int64_t>(value)) return ProtoText{std::to_string(*i64)};
    // Spelled with a capital letter; std::to_string on a bool would give "1" or "0".
    if (const auto* flag = std::get_if<bool>(value)) return ProtoText{*flag ? "True" : "False"};
    return WrongKind(key);
}

ProtoResult<std::int32_t> DictionaryInt(const ProtoDictionary& dictionary, std::string_view key) {
    const auto* value = Lookup(dictionary, key);
    if (!value) return ProtoError{ProtoErrorCode::Argument, "Missing dictionary key \"" + std::string(key) + "\""};
    // Strict, unlike the text read: an int64 5, a bool or the text "5" is refused, not converted.
    if (const auto* i32 = std::get_if<std::int32_t>(value)) return *i32;
    return WrongKind(key);
}

}  // namespace codec

ProtoResult<HeroProgressInfo> HeroProgressInfo::FromDictionary(const ProtoDictionary& dictionary) {
    HeroProgressInfo hero;
    // std::pair turns the literals into const char*, so keys of different lengths still share one
    // pair type, as the braced list needs.
    for (auto [key, member] : {std::pair{"type", &HeroProgressInfo::type}, std::pair{"level", &HeroProgressInfo::level},
                               std::pair{"experience", &HeroProgressInfo::experience}}) {
        auto value = codec::DictionaryInt(dictionary, key);
        if (!value) return value.Error();
        hero.*member = *value;
    }
    // Here the keys differ from the member names: "abilities" fills abilitiesData and "things"
    // fills thingsData.
    for (auto [key, member] : {std::pair{"abilities", &HeroProgressInfo::abilitiesData},
                               std::pair{"things", &HeroProgressInfo::thingsData}}) {
        auto value = codec::DictionaryText(dictionary, key);
        if (!value) return value.Error();
        hero.*member = std::move(*value);
    }
    return hero;
}

ProtoResult<ProtoPlayerProfile> ProtoPlayerProfile::FromDictionary(const ProtoDictionary& dictionary) {
    using S = ProtoPlayerProfile;
    // Keys are matched exactly, case included: "OrvaneId" fills orvaneId, and "curentLevel" must
    // keep this spelling on both sides.
    static constexpr std::pair<const char*, ProtoText S::*> kTexts[] = {
        {"userName", &S::userName},
        {"fbId", &S::fbId},
        {"OrvaneId", &S::orvaneId},
        {"locationCountry", &S::locationCountry},
        {"bag", &S::bag},
        {"boosts", &S::boosts},
        {"chests", &S::chests},
        {"lastOpenChest", &S::lastOpenChest},
        {"deviceId", &S::deviceId},
        {"adventureProgress", &S::adventureProgress},
        {"curentLevel", &S::curentLevel},
        {"mapChests", &S::mapChests},
    };
    static constexpr std::pair<const char*, std::int32_t S::*> kNumbers[] = {
        {"userAge", &S::userAge},
        {"userGender", &S::userGender},
        {"userGameExperienceYears", &S::userGameExperienceYears},
        {"userLevel", &S::userLevel},
        {"userExperience", &S::userExperience},
        {"runeCount", &S::runeCount},
        {"goldCount", &S::goldCount},
        {"adventureModeGamesPlayed", &S::adventureModeGamesPlayed},
        {"adventureModeGamesWinned", &S::adventureModeGamesWinned},
        {"adventureModeGamesLosses", &S::adventureModeGamesLosses},
        {"multiplayerModeGamesPlayed", &S::multiplayerModeGamesPlayed},
        {"multiplayerModeGamesWinned", &S::multiplayerModeGamesWinned},
        {"multiplayerModeGamesLosses", &S::multiplayerModeGamesLosses},
    };
    ProtoPlayerProfile profile;
    // Texts are read before numbers, so when several keys are bad the error names the first bad
    // one in this order.
    for (const auto& [key, member] : kTexts) {
        auto value = codec::DictionaryText(dictionary, key);
        if (!value) return value.Error();
        profile.*member = std::move(*value);
    }
    for (const auto& [key, member] : kNumbers) {
        auto value = codec::DictionaryInt(dictionary, key);
        if (!value) return value.Error();
        profile.*member = *value;
    }
    // The entries are ready-made hero records, so HeroProgressInfo::FromDictionary is not called
    // here. A monostate value gives an empty list, but a missing key is still an error.
    auto heroes = codec::DictionaryList<HeroProgressInfo>(dictionary, "heroProgressList");
    if (!heroes) return heroes.Error();
    profile.heroProgressList = std::move(*heroes);
    return profile;
}

}  // namespace tarnvale
