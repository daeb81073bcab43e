#pragma once

#include <cstdint>
#include <tuple>
#include <utility>

#include "records/codec/ProtoCodec.h"
#include "records/codec/ProtoTypes.h"
#include "records/protocol/ProfileRecords.h"
#include "records/protocol/SharedRecords.h"

namespace tarnvale {

// ---- connection and user activation -------------------------------------------------

struct OutProtoApplicationBackgroundActivity final {
    static constexpr int kTypeKey = 29;
    bool state = false;
    explicit OutProtoApplicationBackgroundActivity(bool stateArg) : state(stateArg) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoApplicationBackgroundActivity::state}; }
};

struct OutProtoActivateUser final {
    static constexpr int kTypeKey = 28;
    ProtoText token;
    ProtoText deviceId;
    OutProtoActivateUser(ProtoText tokenArg, ProtoText deviceIdArg)
        : token(std::move(tokenArg)), deviceId(std::move(deviceIdArg)) {}
    static constexpr auto Fields() {
        using S = OutProtoActivateUser;
        return std::tuple{&S::token, &S::deviceId};
    }
};

struct InProtoActivateUserResult final {
    static constexpr int kTypeKey = 75;
    enum class ActivateUserResult : std::int32_t {
        NOT_INIT = -1,
        UNKNOWN_ERROR = 0,
        OK = 1,
        INVALID_TOKEN = 2,
        INVALID_DEVICE = 3,
    };
    ActivateUserResult result = ActivateUserResult::UNKNOWN_ERROR;
    ProtoText token = std::string();  // present and empty from the start
    static constexpr auto Fields() {
        using S = InProtoActivateUserResult;
        return std::tuple{&S::result, &S::token};
    }
};

template <>
struct ProtoEnumTraits<InProtoActivateUserResult::ActivateUserResult> {
    static constexpr int kTypeKey = 111;
    static constexpr bool IsMember(std::int32_t v) { return v >= -1 && v <= 3; }
};

struct InProtoAuthenticationError final {
    static constexpr int kTypeKey = 74;
    ProtoText message;
    static constexpr auto Fields() { return std::tuple{&InProtoAuthenticationError::message}; }
};

// ---- login and logout ----------------------------------------------------------------

struct OutProtoLoginViaFacebook final {
    static constexpr int kTypeKey = 32;
    ProtoText fbUserId;
    ProtoText fbAccessToken;
    ProtoText deviceId;
    ProtoText loginRequestKey;
    OutProtoLoginViaFacebook(ProtoText fbUserIdArg, ProtoText fbAccessTokenArg, ProtoText deviceIdArg,
                             ProtoText loginRequestKeyArg)
        : fbUserId(std::move(fbUserIdArg)),
          fbAccessToken(std::move(fbAccessTokenArg)),
          deviceId(std::move(deviceIdArg)),
          loginRequestKey(std::move(loginRequestKeyArg)) {}
    static constexpr auto Fields() {
        using S = OutProtoLoginViaFacebook;
        return std::tuple{&S::fbUserId, &S::fbAccessToken, &S::deviceId, &S::loginRequestKey};
    }
};

struct OutProtoLogoutViaFacebook final {
    static constexpr int kTypeKey = 33;
    ProtoText fbUserId;
    ProtoText deviceId;
    OutProtoLogoutViaFacebook(ProtoText fbUserIdArg, ProtoText deviceIdArg)
        : fbUserId(std::move(fbUserIdArg)), deviceId(std::move(deviceIdArg)) {}
    static constexpr auto Fields() {
        using S = OutProtoLogoutViaFacebook;
        return std::tuple{&S::fbUserId, &S::deviceId};
    }
};

struct OutProtoLoginViaOrvane final {
    static constexpr int kTypeKey = 30;
    ProtoText signInCode;
    ProtoText signature;
    ProtoText deviceId;
    ProtoText loginRequestKey;
    OutProtoLoginViaOrvane(ProtoText signInCodeArg, ProtoText signatureArg, ProtoText deviceIdArg,
                           ProtoText loginRequestKeyArg)
        : signInCode(std::move(signInCodeArg)),
          signature(std::move(signatureArg)),
          deviceId(std::move(deviceIdArg)),
          loginRequestKey(std::move(loginRequestKeyArg)) {}
    static constexpr auto Fields() {
        using S = OutProtoLoginViaOrvane;
        return std::tuple{&S::signInCode, &S::signature, &S::deviceId, &S::loginRequestKey};
    }
};

struct OutProtoLogoutViaOrvane final {
    static constexpr int kTypeKey = 31;
    ProtoText signInCode;
    ProtoText deviceId;
    OutProtoLogoutViaOrvane(ProtoText signInCodeArg, ProtoText deviceIdArg)
        : signInCode(std::move(signInCodeArg)), deviceId(std::move(deviceIdArg)) {}
    static constexpr auto Fields() {
        using S = OutProtoLogoutViaOrvane;
        return std::tuple{&S::signInCode, &S::deviceId};
    }
};

struct InProtoLoginResult final {
    static constexpr int kTypeKey = 76;
    enum class LoginResult : std::int32_t {
        NOT_INIT = -1,
        UNKNOWN_ERROR = 0,
        OK = 1,
        PASSWORD_INCORRECT = 2,
        USER_NOT_FIND = 3,
        LOCKED = 4,
    };
    LoginResult result = LoginResult::UNKNOWN_ERROR;
    ProtoText loginRequestKey;
    ProtoText token;
    static constexpr auto Fields() {
        using S = InProtoLoginResult;
        return std::tuple{&S::result, &S::loginRequestKey, &S::token};
    }
};

template <>
struct ProtoEnumTraits<InProtoLoginResult::LoginResult> {
    static constexpr int kTypeKey = 112;
    static constexpr bool IsMember(std::int32_t v) { return v >= -1 && v <= 4; }
};

// ---- profile synchronisation ----------------------------------------------------------

struct OutProtoPlayerProfileChanged final {
    static constexpr int kTypeKey = 34;
    ProtoRef<ProtoPlayerProfile> profile;
    ProtoArray<ProtoRef<ProtoReason>> goldReasonList;
    ProtoArray<ProtoRef<ProtoReason>> runeReasonList;
    ProtoText lastChangeData;

    // From the profile dictionary, with "goldReasons", "runeReasons" and "currentData".
    static ProtoResult<OutProtoPlayerProfileChanged> FromDictionary(const ProtoDictionary& dictionary) {
        auto profile = ProtoPlayerProfile::FromDictionary(dictionary);
        if (!profile) return profile.Error();
        auto gold = codec::DictionaryList<ProtoReason>(dictionary, "goldReasons");
        if (!gold) return gold.Error();
        auto rune = codec::DictionaryList<ProtoReason>(dictionary, "runeReasons");
        if (!rune) return rune.Error();
        auto data = codec::DictionaryText(dictionary, "currentData");
        if (!data) return data.Error();
        return OutProtoPlayerProfileChanged(MakeProto<ProtoPlayerProfile>(std::move(*profile)), std::move(*gold),
                                            std::move(*rune), std::move(*data));
    }

    static constexpr auto Fields() {
        using S = OutProtoPlayerProfileChanged;
        return std::tuple{&S::profile, &S::goldReasonList, &S::runeReasonList, &S::lastChangeData};
    }

private:
    OutProtoPlayerProfileChanged(ProtoRef<ProtoPlayerProfile> profileArg, ProtoArray<ProtoRef<ProtoReason>> gold,
                                 ProtoArray<ProtoRef<ProtoReason>> rune, ProtoText data)
        : profile(std::move(profileArg)),
          goldReasonList(std::move(gold)),
          runeReasonList(std::move(rune)),
          lastChangeData(std::move(data)) {}
};

struct OutProtoPlayerProfileRewrite final {
    static constexpr int kTypeKey = 35;
    ProtoRef<ProtoPlayerProfile> profile;
    ProtoText lastChangeData;

    static ProtoResult<OutProtoPlayerProfileRewrite> FromDictionary(const ProtoDictionary& dictionary) {
        auto profile = ProtoPlayerProfile::FromDictionary(dictionary);
        if (!profile) return profile.Error();
        auto data = codec::DictionaryText(dictionary, "currentData");
        if (!data) return data.Error();
        return OutProtoPlayerProfileRewrite(MakeProto<ProtoPlayerProfile>(std::move(*profile)), std::move(*data));
    }

    static constexpr auto Fields() {
        using S = OutProtoPlayerProfileRewrite;
        return std::tuple{&S::profile, &S::lastChangeData};
    }

private:
    OutProtoPlayerProfileRewrite(ProtoRef<ProtoPlayerProfile> profileArg, ProtoText data)
        : profile(std::move(profileArg)), lastChangeData(std::move(data)) {}
};

struct InProtoUpdatePlayerProfile final {
    static constexpr int kTypeKey = 77;
    ProtoRef<ProtoPlayerProfile> profile;
    ProtoText lastChandeData;
    std::int32_t currentMultiplayerRank = 0;
    float rankRatePercent = 0;
    bool forceRewrite = false;
    static constexpr auto Fields() {
        using S = InProtoUpdatePlayerProfile;
        return std::tuple{&S::profile, &S::lastChandeData, &S::currentMultiplayerRank, &S::rankRatePercent,
                          &S::forceRewrite};
    }
};

// ---- friends -------------------------------------------------------------------------

struct OutProtoGetFriendsProgress final {
    static constexpr int kTypeKey = 36;
    ProtoArray<ProtoText> userFbIds;
    explicit OutProtoGetFriendsProgress(ProtoArray<ProtoText> userFbIdsArg) : userFbIds(std::move(userFbIdsArg)) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoGetFriendsProgress::userFbIds}; }
};

struct FriendProgress final {
    static constexpr int kTypeKey = 113;
    ProtoText userId;
    ProtoText currentLevel;
    static constexpr auto Fields() {
        using S = FriendProgress;
        return std::tuple{&S::userId, &S::currentLevel};
    }
};

struct InProtoFriendsProgress final {
    static constexpr int kTypeKey = 78;
    using FriendProgress = tarnvale::FriendProgress;
    ProtoArray<ProtoRef<FriendProgress>> friendsList;
    static constexpr auto Fields() { return std::tuple{&InProtoFriendsProgress::friendsList}; }
};

// ---- orders --------------------------------------------------------------------------

struct InProtoNewOrder final {
    static constexpr int kTypeKey = 79;
    ProtoText productId;
    std::int32_t quantity = 0;
    static constexpr auto Fields() {
        using S = InProtoNewOrder;
        return std::tuple{&S::productId, &S::quantity};
    }
};

struct OutProtoConfirmOrderDelivery final {
    static constexpr int kTypeKey = 38;
    ProtoText productId;
    explicit OutProtoConfirmOrderDelivery(ProtoText productIdArg) : productId(std::move(productIdArg)) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoConfirmOrderDelivery::productId}; }
};

// ---- matchmaking and the current game --------------------------------------------------

struct OutProtoFindMultiplayerGame final {
    static constexpr int kTypeKey = 39;
    ProtoRef<ProtoUserInfo> userInfo;
    // The player's own card always goes with rank -1.
    OutProtoFindMultiplayerGame(ProtoText userName, std::int32_t heroLevel, std::int32_t heroExperience,
                                std::int32_t heroExperienceToNextLevel, std::int32_t heroType,
                                std::int32_t winnedGameCount)
        : userInfo(MakeProto<ProtoUserInfo>(std::move(userName), heroLevel, heroExperience, heroExperienceToNextLevel,
                                            heroType, winnedGameCount, -1)) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoFindMultiplayerGame::userInfo}; }
};

struct OutProtoFindCooperativeGame final {
    static constexpr int kTypeKey = 41;
    ProtoRef<ProtoUserInfo> userInfo;
    OutProtoFindCooperativeGame(ProtoText userName, std::int32_t heroLevel, std::int32_t heroExperience,
                                std::int32_t heroExperienceToNextLevel, std::int32_t heroType,
                                std::int32_t winnedGameCount)
        : userInfo(MakeProto<ProtoUserInfo>(std::move(userName), heroLevel, heroExperience, heroExperienceToNextLevel,
                                            heroType, winnedGameCount, -1)) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoFindCooperativeGame::userInfo}; }
};

struct OutProtoCancelFindMultiplayerGame final {
    static constexpr int kTypeKey = 40;
    static constexpr auto Fields() { return std::tuple{}; }
};

struct OutProtoCancelFindCooperativeGame final {
    static constexpr int kTypeKey = 42;
    static constexpr auto Fields() { return std::tuple{}; }
};

struct InProtoRunMultiplayerGame final {
    static constexpr int kTypeKey = 80;
    ProtoRef<ProtoUserInfo> opponentInfo;
    std::int32_t gameId = 0;
    static constexpr auto Fields() {
        using S = InProtoRunMultiplayerGame;
        return std::tuple{&S::opponentInfo, &S::gameId};
    }
};

struct InProtoRunCooperativeGame final {
    static constexpr int kTypeKey = 81;
    ProtoArray<ProtoRef<ProtoUserInfo>> opponentsInfo;
    ProtoArray<ProtoRef<ProtoUserInfo>> alliesInfo;
    std::int32_t gameId = 0;
    bool isGameServer = false;
    static constexpr auto Fields() {
        using S = InProtoRunCooperativeGame;
        return std::tuple{&S::opponentsInfo, &S::alliesInfo, &S::gameId, &S::isGameServer};
    }
};

struct InProtoGameServerStatus final {
    static constexpr int kTypeKey = 83;
    bool status = false;
    static constexpr auto Fields() { return std::tuple{&InProtoGameServerStatus::status}; }
};

struct OutProtoCurrentGameId final {
    static constexpr int kTypeKey = 37;
    std::int32_t gameId = 0;
    explicit OutProtoCurrentGameId(std::int32_t gameIdArg) : gameId(gameIdArg) {}
    static constexpr auto Fields() { return std::tuple{&OutProtoCurrentGameId::gameId}; }
};

// ---- chat ----------------------------------------------------------------------------

struct OutProtoChatMessage final {
    static constexpr int kTypeKey = 43;
    ProtoText userName;
    ProtoText message;
    OutProtoChatMessage(ProtoText userNameArg, ProtoText messageArg)
        : userName(std::move(userNameArg)), message(std::move(messageArg)) {}
    static constexpr auto Fields() {
        using S = OutProtoChatMessage;
        return std::tuple{&S::userName, &S::message};
    }
};

struct InProtoChatActivity final {
    static constexpr int kTypeKey = 82;
    ProtoText userName;
    ProtoText message;
    static constexpr auto Fields() {
        using S = InProtoChatActivity;
        return std::tuple{&S::userName, &S::message};
    }
};

}  // namespace tarnvale
