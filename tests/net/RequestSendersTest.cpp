// Every sender of the request layer, checked on what the loopback game server
// received: the event name, the priority in the envelope and the record as
// protobufjs decodes it with the schema.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/EventMessage.h"
#include "net/RequestManager.h"
#include "platform/engine/Application.h"
#include "tests/net/OnlineFixture.h"

namespace tarnvale {
namespace {

using Json = test::GameServerProcess::Json;

// Widens without rounding, so a time marker held as a float can be compared for equality with the
// number decoded from the record.
double F(float value) { return static_cast<double>(value); }

// Read inside the senders' lambdas, at send time, and compared with the deviceId the server
// decoded.
std::string Device() { return engine::Application::DeviceId(); }

// A whole profile dictionary, as the profile assembles one.
ProtoDictionary ProfileDictionary() {
    ProtoDictionary d;
    // These keys take strings and the next group takes 32-bit integers. The dictionary's values
    // are typed, so a key has to be given the type that belongs to it.
    for (const char* key : {"fbId", "OrvaneId", "locationCountry", "bag", "boosts", "chests", "lastOpenChest",
                            "adventureProgress", "curentLevel", "mapChests", "deviceId"}) {
        d[key] = std::string();
    }
    d["userName"] = std::string("Ann");
    for (const char* key :
         {"userAge", "userGender", "userGameExperienceYears", "userLevel", "userExperience", "runeCount",
          "adventureModeGamesPlayed", "adventureModeGamesWinned", "adventureModeGamesLosses",
          "multiplayerModeGamesPlayed", "multiplayerModeGamesWinned", "multiplayerModeGamesLosses"}) {
        // Spelled as std::int32_t so that the stored alternative does not depend on what type a
        // bare literal would pick.
        d[key] = std::int32_t{2};
    }
    d["goldCount"] = std::int32_t{250};
    // std::monostate stores the key with no value, so the profile cases also cover an entry that
    // is present but holds nothing.
    d["heroProgressList"] = std::monostate{};
    // Comes back outside the profile: both profile cases expect this exact string as the record's
    // lastChangeData.
    d["currentData"] = std::string("12/27/2026 23:00:00");
    return d;
}

// One row of the table that drives the tests below. A row holds what should arrive in the envelope
// together with the call that causes it, so a new sender is covered by adding a row. The two
// totals in the test that counts names must then be brought up to date.
struct SenderCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits, as GoogleTest requires.
    const char* label;
    // Compared character for character with the name in the received envelope, so it has to be
    // spelled exactly as it is sent. Two rows may share a name, as the two positionsChanged rows
    // do.
    const char* name;
    // The envelope's priority, 0 or 1 in this table. The rows with 1 must agree with the set of
    // urgent names listed in the test that sends the whole table.
    int priority;
    // The name of the schema record the server reports as recordType. Rows may share one: the
    // plain and the hide variant of a login use the same record.
    const char* type;
    // Calls the sender and gives the record the server must decode.
    std::function<Json(RequestManager&)> send;
    // Only the expected fields are compared (a record with many of its own).
    bool subset = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SenderCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const SenderCase& c, std::ostream* os) { *os << c.label; }

// Every field of `expected` is in `actual` with the same value.
bool Contains(const Json& actual, const Json& expected) {
    // Anything but an object is compared whole, arrays included. An expected goldReasonList with
    // one entry therefore fails against a list of two, or against one whose entry has an extra
    // field.
    if (!expected.is_object()) return actual == expected;
    // Keeps the key lookups below from running on a value that is not an object.
    if (!actual.is_object()) return false;
    for (const auto& [key, value] : expected.items()) {
        // The presence check must come first, since a const object cannot be indexed by a key it
        // lacks. The recursion carries the leniency down: expecting profile with goldCount 250
        // accepts a profile that has many more fields, but not one where goldCount is 2.
        if (!actual.contains(key) || !Contains(actual[key], value)) return false;
    }
    return true;
}

// Builds the table without sending anything. GoogleTest evaluates it while registering the tests,
// before a fixture exists, so whatever needs the engine or a connected manager (Device(), the
// login key, the time marker) has to stay inside the lambdas.
std::vector<SenderCase> Senders() {
    using RM = RequestManager;
    // Shared by the two Orvane logins, whose records differ in values but not in shape. The rows
    // capture it by value because they outlive this function's locals.
    const auto login = [](const char* idField, const char* secretField, const std::string& id,
                          const std::string& secret) {
        // Must run after the login call: the last key then belongs to the request just queued.
        // Taken earlier, it would be the key of a previous login, or there might be none to
        // dereference.
        return Json{{idField, id},
                    {secretField, secret},
                    {"deviceId", Device()},
                    {"loginRequestKey", *RM::LastLoginRequestKey()}};
    };
    return {
        {"ApplicationBackground", "applicationBackgroundActivity", 1, "OutProtoApplicationBackgroundActivity",
         [](RM& r) {
             r.ApplicationBackgroundRequest(true);
             return Json{{"state", true}};
         }},
        {"ActivateUser", "activateUser", 1, "OutProtoActivateUser",
         [](RM& r) {
             r.ActivateUserRequest("tok");
             return Json{{"token", "tok"}, {"deviceId", Device()}};
         }},
        {"LoginViaFacebook", "loginViaFacebook", 0, "OutProtoLoginViaFacebook",
         [login](RM& r) {
             // Send first, then build the expectation, because loginRequestKey is read back from
             // the manager and has to be the one that went into this request.
             r.LoginViaFacebook("fb1", "access");
             return Json{{"fbUserId", "fb1"},
                         {"fbAccessToken", "access"},
                         {"deviceId", Device()},
                         {"loginRequestKey", *RM::LastLoginRequestKey()}};
         }},
        {"HideLoginViaFacebook", "hideLoginViaFacebook", 0, "OutProtoLoginViaFacebook",
         [](RM& r) {
             r.HideLoginViaFacebook("fb2", "access2");
             return Json{{"fbUserId", "fb2"},
                         {"fbAccessToken", "access2"},
                         {"deviceId", Device()},
                         {"loginRequestKey", *RM::LastLoginRequestKey()}};
         }},
        {"LogoutViaFacebook", "logoutViaFacebook", 0, "OutProtoLogoutViaFacebook",
         [](RM& r) {
             // The logout record carries the user and the device but no loginRequestKey. The
             // comparison is exact, so a key turning up here would fail the case.
             r.LogoutViaFacebook("fb3");
             return Json{{"fbUserId", "fb3"}, {"deviceId", Device()}};
         }},
        {"LoginViaOrvane", "loginViaOrvane", 0, "OutProtoLoginViaOrvane",
         [login](RM& r) {
             r.LoginViaOrvane("code", "sig");
             return login("signInCode", "signature", "code", "sig");
         }},
        {"HideLoginViaOrvane", "hideLoginViaOrvane", 0, "OutProtoLoginViaOrvane",
         [login](RM& r) {
             r.HideLoginViaOrvane("code2", "sig2");
             return login("signInCode", "signature", "code2", "sig2");
         }},
        {"LogoutViaOrvane", "logoutViaOrvane", 0, "OutProtoLogoutViaOrvane",
         [](RM& r) {
             r.LogoutViaOrvane("code3");
             return Json{{"signInCode", "code3"}, {"deviceId", Device()}};
         }},
        {"ChangePlayerProfile", "profileChanged", 0, "OutProtoPlayerProfileChanged",
         [](RM& r) {
             ProtoDictionary d = ProfileDictionary();
             // Removed so that the deviceId found afterwards, in the dictionary and in the sent
             // profile, can only have come from the sender.
             d.erase("deviceId");
             // The arguments are the value after the change, the amount of the change and its
             // reason: 250, 50 and "quest" arrive as currentValue, changeAmount and reason.
             auto gold = MakeProtoArray<ProtoRef<ProtoReason>>({MakeProto<ProtoReason>(250, 50, "quest")});
             // The null stands for no rune reasons. The sender must accept it and still enter the
             // runeReasons key, which the check below looks for.
             r.ChangePlayerProfile(d, gold, nullptr);
             // The sender leaves its entries in the caller's dictionary.
             EXPECT_TRUE(d.contains("deviceId") && d.contains("goldReasons") && d.contains("runeReasons"));
             // Just a part of the record is listed, hence the subset flag on this row. The filler
             // values of the dictionary are not compared.
             return Json{
                 {"profile", {{"userName", "Ann"}, {"goldCount", 250}, {"deviceId", Device()}}},
                 {"goldReasonList", Json::array({{{"currentValue", 250}, {"changeAmount", 50}, {"reason", "quest"}}})},
                 {"lastChangeData", "12/27/2026 23:00:00"}};
         },
         true},
        {"RewritePlayerProfile", "rewriteProfile", 0, "OutProtoPlayerProfileRewrite",
         [](RM& r) {
             ProtoDictionary d = ProfileDictionary();
             // Unlike in the previous case, deviceId is already a key of the dictionary, and the
             // profile must still arrive with the value of Device(). No reasons are passed here.
             r.RewritePlayerProfile(d);
             return Json{{"profile", {{"userName", "Ann"}, {"deviceId", Device()}}},
                         {"lastChangeData", "12/27/2026 23:00:00"}};
         },
         true},
        {"ConfirmOrder", "confirmOrder", 0, "OutProtoConfirmOrderDelivery",
         [](RM& r) {
             r.ConfirmOrder("rune.pack.s");
             return Json{{"productId", "rune.pack.s"}};
         }},
        {"GetFriendsAdventureProgress", "getFriendsProgress", 0, "OutProtoGetFriendsProgress",
         [](RM& r) {
             // The ids are compared as an array, so their order counts as well as their values.
             r.GetFriendsAdventureProgress({"f1", "f2"});
             return Json{{"userFbIds", {"f1", "f2"}}};
         }},
        {"FindMultiplayerGame", "fastStartMultiplayerGame", 0, "OutProtoFindMultiplayerGame",
         [](RM& r) {
             r.FindMultiplayerGame("Ann", 3, 40, 1100, HeroType::Lion, 6);
             // HeroType::Lion travels as the number 2. The rank is not an argument of the call,
             // yet the exact comparison requires it to arrive as -1.
             return Json{{"userInfo",
                          {{"userName", "Ann"},
                           {"heroLevel", 3},
                           {"heroExperience", 40},
                           {"heroExperienceToNextLevel", 1100},
                           {"heroType", 2},
                           {"winnedGameCount", 6},
                           {"rank", -1}}}};
         }},
        {"CancelFindMultiplayerGame", "cancelFastStartMultiplayerGame", 0, "OutProtoCancelFindMultiplayerGame",
         [](RM& r) {
             r.CancelFindMultiplayerGame();
             // A record without fields still has to be sent and decoded: the test asserts that the
             // frame contains a record, and here it must equal an empty object.
             return Json::object();
         }},
        {"FindCooperativeGame", "fastStartCooperativeGame", 0, "OutProtoFindCooperativeGame",
         [](RM& r) {
             // Same userInfo layout as the multiplayer search, under another event name and record
             // type. HeroType::Spider travels as 7.
             r.FindCooperativeGame("Bo", 1, 5, 300, HeroType::Spider, 2);
             return Json{{"userInfo",
                          {{"userName", "Bo"},
                           {"heroLevel", 1},
                           {"heroExperience", 5},
                           {"heroExperienceToNextLevel", 300},
                           {"heroType", 7},
                           {"winnedGameCount", 2},
                           {"rank", -1}}}};
         }},
        {"CancelFindCooperativeGame", "cancelFastStartCooperativeGame", 0, "OutProtoCancelFindCooperativeGame",
         [](RM& r) {
             r.CancelFindCooperativeGame();
             return Json::object();
         }},
        {"SendCurrentGameIdWithoutAGame", "sendCurrentGameId", 0, "OutProtoCurrentGameId",
         [](RM&) {
             // A static sender that takes the event it answers, so the manager passed in goes
             // unused. The request still lands in the shared pending queue that the test inspects.
             // With no game running the id must be -1.
             RM::SendCurrentGameId(EventMessage("giveCurrentGameId"));
             return Json{{"gameId", -1}};
         }},
        {"ReadyToStart", "readyToStartGame", 0, "OutProtoReadyToStart",
         [](RM& r) {
             r.ReadyToStart(77);
             return Json{{"gameId", 77}};
         }},
        {"SendChatMessage", "sendChatMessage", 0, "OutProtoChatMessage",
         [](RM& r) {
             r.SendChatMessage("Ann", "Cover me");
             return Json{{"userName", "Ann"}, {"message", "Cover me"}};
         }},
        {"HeroSpawned", "mainHeroSpawned", 0, "OutProtoMainHeroSpawned",
         [](RM& r) {
             // Id 7 has to appear twice, as uniquePersonId and inside spawnPosition. Of the two
             // floats, 3.5 is the move speed stored with the position and 12.5 is the visual
             // range. Both are exact in binary, so they compare equal after decoding.
             r.HeroSpawned(7, HeroType::Lion, 100, 50, 30, 4, engine::Vector3(1, 2, 3), 3.5f, 12.5f, {"a", "b"});
             return Json{
                 {"uniquePersonId", 7},
                 {"heroType", 2},
                 {"health", 100},
                 {"mana", 50},
                 {"experience", 30},
                 {"level", 4},
                 {"spawnPosition", {{"personId", 7}, {"position", {{"x", 1}, {"y", 2}, {"z", 3}}}, {"moveSpeed", 3.5}}},
                 {"abilitiesData", {"a", "b"}},
                 {"visualRange", 12.5}};
         }},
        {"HeroDead", "mainHeroIsDead", 0, "OutProtoMainHeroIsDead",
         [](RM& r) {
             r.HeroDead(8);
             return Json{{"personId", 8}};
         }},
        {"EnemyDead", "enemyIsDead", 0, "OutProtoEnemyIsDead",
         [](RM& r) {
             r.EnemyDead(9);
             return Json{{"personId", 9}};
         }},
        {"ChangeAttackTarget", "attackTargetChanged", 0, "OutProtoAttackTargetChanged",
         [](RM& r) {
             r.ChangeAttackTarget(10, 11);
             return Json{{"personId", 10}, {"targetId", 11}};
         }},
        {"ChangeAimOfPersecution", "aimOfPersecutionChanged", 0, "OutProtoAimOfPersecutionChanged",
         [](RM& r) {
             r.ChangeAimOfPersecution(12, 13);
             return Json{{"personId", 12}, {"targetId", 13}};
         }},
        {"UpdateMoveToSendsTheRecordAsItIsAtSendTime", "moveDestinationChanged", 0, "OutProtoMoveDestination",
         [](RM& r) {
             // The arguments are the id, x, y, z, the move speed and the current move speed. The
             // zero y is left out of the expected position, because a field with its default value
             // does not show up in the decoded record.
             auto destination = MakeProto<ProtoPersonPosition>(14, 4.0f, 0.0f, -2.0f, 2.0f, 1.0f);
             r.UpdateMoveTo(destination);
             // The queue shares this record with the caller instead of holding a snapshot, so 6
             // must arrive and not the original 2. A sender that copied or encoded the record when
             // queueing would fail here.
             destination->moveSpeed = 6.0f;  // changed after queueing, before the send
             return Json{
                 {"destination",
                  {{"personId", 14}, {"position", {{"x", 4}, {"z", -2}}}, {"moveSpeed", 6}, {"currentMoveSpeed", 1}}}};
         }},
        {"AttackHitDone", "attackHitResult", 0, "OutProtoAttackHitResult",
         [](RM& r) {
             // The colour components are fractions that a float holds exactly, so the decoded
             // numbers can be compared without a tolerance.
             r.AttackHitDone(15, "crit", engine::Color(0.5f, 0.25f, 1.0f, 1.0f));
             return Json{
                 {"personId", 15}, {"message", "crit"}, {"color", {{"r", 0.5}, {"g", 0.25}, {"b", 1}, {"a", 1}}}};
         }},
        {"SendDamage", "applyDamage", 0, "OutProtoSendDamage",
         [](RM& r) {
             r.SendDamage(16, 17, 2, 12.5f);
             return Json{{"aggressorId", 16}, {"targetId", 17}, {"damageType", 2}, {"amount", 12.5}};
         }},
        {"RunAttackAnimation", "runAttackAnimation", 0, "OutProtoPlayAttackAnimation",
         [](RM& r) {
             // The attack type travels as a number: Third is 3 here, and Second is 2 in the next
             // case.
             r.RunAttackAnimation(18, AttackTypeEnum::Third);
             return Json{{"personId", 18}, {"attackType", 3}};
         }},
        {"HeroUseAbility", "heroUseAbility", 0, "OutProtoHeroUseAbility",
         [](RM& r) {
             r.HeroUseAbility(19, AttackTypeEnum::Second);
             return Json{{"personId", 19}, {"attackType", 2}};
         }},
        {"ActivateEffect", "effectActivated", 0, "OutProtoAddEffect",
         [](RM& r) {
             r.ActivateEffect(20, 21);
             return Json{{"personId", 20}, {"effectId", 21}};
         }},
        {"DeactivateEffect", "effecDeactivated", 0, "OutProtoRemoveEffect",
         [](RM& r) {
             r.DeactivateEffect(22, 23);
             return Json{{"personId", 22}, {"effectId", 23}};
         }},
        {"CreatePersonOnMap", "personCreated", 0, "OutProtoPersonCreatedOnMap",
         [](RM& r) {
             // PersonType::Enemy travels as 2. The zero y is again absent from the expected
             // position.
             r.CreatePersonOnMap(24, PersonType::Enemy, engine::Vector3(5, 0, 6));
             return Json{{"personId", 24}, {"personType", 2}, {"spawnPosition", {{"x", 5}, {"z", 6}}}};
         }},
        {"DestroyPersonOnMap", "personDestroyed", 0, "OutProtoPersonDestroyedOnMap",
         [](RM& r) {
             r.DestroyPersonOnMap(25);
             return Json{{"personId", 25}};
         }},
        {"UpdatePositions", "positionsChanged", 0, "OutProtoPositionsChanged",
         [](RM& r) {
             // The last argument, a current move speed of zero, is likewise missing from the
             // expected entry.
             r.UpdatePositions(MakeProtoArray<ProtoRef<ProtoPersonPosition>>(
                 {MakeProto<ProtoPersonPosition>(26, 1.0f, 2.0f, 3.0f, 4.0f, 0.0f)}));
             return Json{
                 {"personPositionList",
                  Json::array({{{"personId", 26}, {"position", {{"x", 1}, {"y", 2}, {"z", 3}}}, {"moveSpeed", 4}}})}};
         }},
        {"UpdatePositionsEmpty", "positionsChanged", 0, "OutProtoPositionsChanged",
         [](RM& r) {
             // An empty list leaves no trace in the record: an object without personPositionList
             // is expected, not one with an empty array. The event itself must still be sent.
             r.UpdatePositions(MakeProtoArray<ProtoRef<ProtoPersonPosition>>());
             return Json::object();
         }},
        {"ChangeHealth", "healthValueChanged", 0, "OutProtoHealthValueChanged",
         [](RM& r) {
             r.ChangeHealth(27, 40, 90);
             return Json{{"personId", 27}, {"currentValue", 40}, {"maxValue", 90}};
         }},
        {"ChangeMana", "manaValueChanged", 0, "OutProtoManaValueChanged",
         [](RM& r) {
             r.ChangeMana(28, 5, 60);
             return Json{{"personId", 28}, {"currentValue", 5}, {"maxValue", 60}};
         }},
        {"ChangeExperience", "experienceValueChanged", 0, "OutProtoExperienceValueChanged",
         [](RM& r) {
             // The third argument arrives as needValue, where the health and mana records call
             // theirs maxValue.
             r.ChangeExperience(29, 150, 1100);
             return Json{{"personId", 29}, {"currentValue", 150}, {"needValue", 1100}};
         }},
        {"ChangeLevel", "levelValueChanged", 0, "OutProtoLevelValueChanged",
         [](RM& r) {
             r.ChangeLevel(30, 5);
             return Json{{"personId", 30}, {"currentValue", 5}};
         }},
        {"BaseDestroyed", "baseHasBeenDestroyed", 1, "OutProtoBaseHasBeenDestroyed",
         [](RM& r) {
             // Taken right before the call and compared exactly with the marker in the record, so
             // nothing that lets time advance may come between the two lines. The test starts
             // stepping only after this lambda has returned.
             const float now = r.TimeMarker();
             r.BaseDestroyed(MakeProtoArray<ProtoRef<ProtoLogInfo>>({MakeProto<ProtoLogInfo>("wave", 1.5f)}));
             return Json{{"timeMarker", F(now)},
                         {"logDump", Json::array({{{"eventName", "wave"}, {"timeMarker", 1.5}}})}};
         }},
        {"GameSessionLeave", "gameSessionLeave", 1, "OutProtoGameSessionLeave",
         [](RM& r) {
             const float now = r.TimeMarker();
             r.GameSessionLeave();
             return Json{{"timeMarker", F(now)}};
         }},
        {"GameSessionComplete", "gameSessionComplete", 1, "OutProtoGameSessionComplete",
         [](RM& r) {
             const float now = r.TimeMarker();
             r.GameSessionComplete(MakeProtoArray<ProtoRef<ProtoLogInfo>>({MakeProto<ProtoLogInfo>("end", 2.0f)}));
             return Json{{"timeMarker", F(now)}, {"logDump", Json::array({{{"eventName", "end"}, {"timeMarker", 2}}})}};
         }},
        {"ActivateTrouble", "tryActivateTrouble", 0, "OutProtoActivateTrouble",
         [](RM& r) {
             const float now = r.TimeMarker();
             r.ActivateTrouble("fog");
             return Json{{"timeMarker", F(now)}, {"troubleId", "fog"}};
         }},
        {"LogStartGameSession", "logStartGameSession", 1, "OutProtoLogStartGameSession",
         [](RM& r) {
             // The log senders return the marker they wrote into the record, so no separate
             // reading of the clock is needed. The call sits inside the expectation and still
             // happens exactly once.
             return Json{{"timeMarker", F(r.LogStartGameSession())}};
         }},
        {"LogStartEnemyWave", "logStartEnemyWave", 1, "OutProtoLogStartEnemyWave",
         [](RM& r) {
             // The braces evaluate their contents from left to right, but nothing here depends on
             // that: the wave id and the enemy count are constants.
             return Json{{"timeMarker", F(r.LogStartEnemyWave(3, 12))}, {"waveId", 3}, {"enemyCount", 12}};
         }},
        {"LogEndEnemyWave", "logEndEnemyWave", 1, "OutProtoLogEndEnemyWave",
         [](RM& r) {
             return Json{{"timeMarker", F(r.LogEndEnemyWave(4))}, {"waveId", 4}};
         }},
        {"LogSpawnEnemy", "logSpawnEnemy", 1, "OutProtoLogSpawnEnemy",
         [](RM& r) {
             return Json{{"timeMarker", F(r.LogSpawnEnemy(5))}, {"waveId", 5}};
         }},
        {"LogKillEnemy", "logKillEnemy", 1, "OutProtoLogKillEnemy",
         [](RM& r) {
             return Json{{"timeMarker", F(r.LogKillEnemy(6))}, {"waveId", 6}};
         }},
        {"LogKillHero", "logKillHero", 1, "OutProtoLogKillHero",
         [](RM& r) {
             return Json{{"timeMarker", F(r.LogKillHero())}};
         }},
    };
}

// Brings a test to the point where the connection is open and its own traffic has been received,
// so that what arrives later comes from the test's calls.
class RequestSendersTest : public test::OnlineFixture {
protected:
    // Must be called before the first send. The steps depend on each other: the connection has to
    // be open before its own event can go out, and that event has to be received before the count
    // is taken.
    void Connect() {
        StartOnline();
        ASSERT_TRUE(StepUntilOpen());
        // The connection's own "applicationBackgroundActivity".
        ASSERT_TRUE(StepUntilSent(1));
        // Taken last, so that it is also the index of the first event the test causes. If one
        // event has arrived, the count is 1, the test's first event is number 1 in the list, and
        // waiting for it means waiting for a total of 2.
        sentBefore_ = SentEvents().size();
    }
    std::size_t sentBefore_ = 0;
};

// Joins the connection helper with the table row, so that each row runs as a test of its own with
// a fresh fixture.
class EachSenderTest : public RequestSendersTest, public ::testing::WithParamInterface<SenderCase> {};

TEST_P(EachSenderTest, SendsItsRecordUnderItsNameAndPriority) {
    const SenderCase& c = GetParam();
    Connect();
    // The lambda both queues the request and returns the expectation, so it must be called exactly
    // once.
    const Json expected = c.send(*requests_);
    // Sending only queues: before the first step exactly one request is waiting. This catches a
    // sender that queues nothing or queues twice, and gives the wait below something to wait for.
    ASSERT_EQ(RequestManager::PendingRequests().size(), 1u);
    ASSERT_TRUE(StepUntilSent(sentBefore_ + 1));
    const Json frame = SentEvents()[sentBefore_];
    EXPECT_EQ(frame["envelope"]["name"], c.name);
    EXPECT_EQ(frame["envelope"]["priority"], c.priority);
    EXPECT_EQ(frame["recordType"], c.type);
    // Stops the test when the server decoded no record and prints the whole frame, since the
    // comparisons below read that field.
    ASSERT_TRUE(frame.contains("record")) << frame.dump();
    if (c.subset) {
        EXPECT_TRUE(Contains(frame["record"], expected)) << frame["record"].dump() << "\nexpected\n" << expected.dump();
    } else {
        // Exact in both directions: an unexpected extra field fails the case just as a missing one
        // does.
        EXPECT_EQ(frame["record"], expected);
    }
}

// Uses the row's label instead of an index, so a single sender can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Senders, EachSenderTest, ::testing::ValuesIn(Senders()),
                         [](const auto& p) { return std::string(p.param.label); });

TEST_F(RequestSendersTest, FortyEightNamesOfWhichElevenGoAtPriorityOne) {
    Connect();
    const auto senders = Senders();
    // The whole table is queued on one connection before the first step, and the expectations are
    // dropped. They would not all hold here, because a later login replaces the last login key.
    for (const SenderCase& c : senders) (void)c.send(*requests_);
    // Counts requests, not names: 49 rows must give 49 further events.
    ASSERT_TRUE(StepUntilSent(sentBefore_ + senders.size()));
    const auto events = SentEvents();
    std::set<std::string> names;
    std::set<std::string> urgent;
    // Starts after the connection's own event. Names go into sets, so the order in which the two
    // priorities are sent does not matter.
    for (std::size_t i = sentBefore_; i < events.size(); ++i) {
        const std::string name = events[i]["envelope"]["name"];
        names.insert(name);
        if (events[i]["envelope"]["priority"] == 1) urgent.insert(name);
    }
    // One less than the 49 rows, because positionsChanged is sent by both the filled and the empty
    // position case.
    EXPECT_EQ(names.size(), 48u);
    // Comparing whole sets catches a name that wrongly became urgent as well as one that stopped
    // being so.
    EXPECT_EQ(urgent, (std::set<std::string>{"applicationBackgroundActivity", "activateUser", "baseHasBeenDestroyed",
                                             "gameSessionLeave", "gameSessionComplete", "logStartGameSession",
                                             "logStartEnemyWave", "logEndEnemyWave", "logSpawnEnemy", "logKillEnemy",
                                             "logKillHero"}));
}

TEST_F(RequestSendersTest, TheLeaderboardRequestsSendNothing) {
    Connect();
    requests_->GetLeagueLeaderboardInfo();
    requests_->GetLeagueLeaderboard();
    requests_->GetFriendsLeaderboard({"f"});
    requests_->GetLocalLeaderboard("DEU");
    // Checked on the queue without stepping. A request would be visible there at once, as the
    // per-sender test shows, so there is no need to wait for something not to arrive.
    EXPECT_TRUE(RequestManager::PendingRequests().empty());
}

}  // namespace
}  // namespace tarnvale
