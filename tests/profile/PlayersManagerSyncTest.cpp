// The profile's synchronisation with the loopback game server: what a send
// carries and when its reasons leave the profile, how the server's copy is
// applied, and how delivered orders are credited and confirmed.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/InAppPurchasesManager.h"
#include "items/StorePricesManager.h"
#include "items/StoreRunePackPrice.h"
#include "net/NetworkConnection.h"
#include "net/RequestManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "profile/CheatsReasonChange.h"
#include "profile/LoadFromWWWManager.h"
#include "profile/PlayersManager.h"
#include "profile/TXTStorageData.h"
#include "tests/net/OnlineFixture.h"
#include "units/Hero.h"

namespace tarnvale::test {
namespace {

using Json = GameServerProcess::Json;

// Orders in the tests name this id although the scene's pack is priced under the publisher id, so
// a credited order of it also shows that the two editions resolve to the same pack.
constexpr const char* kPackM = "com.morrowick.tarnvale.rune_pack_m";
// The scene sells the M pack in the publisher edition: an order of either edition is that pack.
constexpr const char* kPackMPublisher = "com.morrowick.tarnvale.orvane.rune_pack_m";
// The count of the scene's M pack price: the runes an order of it credits.
constexpr int kPackMRunes = 1150;

// Base of the fixtures below. Each test starts with the device's own profile open, 200 runes, 100
// gold, the M pack in the scene and an open connection that is not logged in. Derived fixtures
// open a social profile and log in on top of that, calling this SetUp first.
class PlayersManagerSyncTest : public OnlineFixture {
protected:
    // The manager and the prices are in the scene before StartOnline, so they exist when the first
    // message from the server can arrive. Waiting for the first sent message keeps that notice out
    // of the counts a test takes later.
    void SetUp() override {
        OnlineFixture::SetUp();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        AddRunePacks();
        StartOnline();
        ASSERT_TRUE(StepUntilOpen());
        ASSERT_TRUE(StepUntilSent(1));  // the background notice
    }

    // Looks the instance up on each call, because a restart replaces the component. A reference
    // kept across QuitAndStartAgain or KillAndStartAgain would point at the object of the ended
    // run.
    PlayersManager& Manager() { return *PlayersManager::Instance(); }

    // The scene's prices, with the M pack.
    void AddRunePacks() {
        // Both pointers are set anew on each call, so after a restart they refer to the new scene.
        // The scene owns the objects; a test that destroys the prices must not use packM_
        // afterwards.
        prices_ = &engine::GameObject::Create("Prices");
        prices_->AddComponent<StorePricesManager>();
        StoreRunePackPrice::Settings pack;
        pack.id = "test_rune_pack_m";
        pack.count = kPackMRunes;
        Price real(PriceTypeEnum::Real);
        real.productId = kPackMPublisher;
        pack.buyPrices = {real};
        packM_ = &prices_->AddComponent<StoreRunePackPrice>(pack);
    }

    // Quits, ends the runtime and starts again on the same data folder and
    // the same server, connected.
    void QuitAndStartAgain() {
        // The quit message is what sets this apart from KillAndStartAgain: the old run gets its
        // chance to react to a quit before the runtime ends.
        Runtime().SendApplicationQuit();
        RestartRuntime();
        // The restarted runtime needs the server's address set again, and before StartOnline, to
        // reach the same server process.
        engine::Settings::Override(LoadFromWWWManager::kAddressSetting, settings_->Address());
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        AddRunePacks();
        // The server outlives the restart and so does its event list. Counting the opens before
        // StartOnline makes the wait below end on a new connection and not on one of the earlier
        // run.
        const std::size_t opens = game_.EventsOf("open").size();
        StartOnline();
        ASSERT_TRUE(StepUntil([&] { return game_.EventsOf("open").size() > opens; }));
        ASSERT_TRUE(StepUntilOpen());
    }

    // Sets a rule on the server for messages of this name sent from now on; a message that already
    // went unanswered stays unanswered. The result only says that the server process took the
    // command.
    bool Acknowledge(const std::string& when) {
        return game_.Run(Json{{"cmd", "acknowledge"}, {"when", when}}).has_value();
    }

    // The profile as saved, read by a store of its own.
    std::optional<std::string> SavedText(const std::string& profile, const std::string& key) {
        // Saving first means the text shows the state in memory, written out now. A test that must
        // prove the code saved by itself has to read a TXTStorageData directly. The save concerns
        // the open profile, so for another profile this reads what its file already held. A
        // missing key comes back as nullopt, distinct from an empty text.
        PlayersManager::SaveProfile();
        TXTStorageData disk(profile);
        return disk.HasKey(key) ? disk.GetString(key) : std::nullopt;
    }

    void LogRuneReasons(int count) {
        // Each reason takes the balance before its own credit. From 200 runes a count of 2 logs
        // "200,10,r0" and "210,11,r1" and leaves 200 + 10 + 11 = 221, the balance later tests
        // expect.
        for (int i = 0; i < count; ++i) {
            Manager().CreditRune(10 + i, CheatsReasonChange(Manager().Rune(), 10 + i, "r" + std::to_string(i)));
        }
    }

    // Matches part of a line anywhere in the captured log, so it shows that something was logged
    // but not when or how often.
    bool LogHas(const std::string& text) {
        for (const auto& line : LogCapture().Lines()) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Logs this connection in: the server answers every social login with OK.
    void LogIn() {
        // The answer rule lives in the server process, which survives a restart of the runtime, so
        // one registration serves all later logins of the test. The assertions here leave only
        // this helper when they fail; callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as
        // well.
        if (!loginAnswered_) {
            ASSERT_TRUE(game_.Run(Json{{"cmd", "answer"},
                                       {"when", "loginViaFacebook"},
                                       {"name", "loginResult"},
                                       {"type", "InProtoLoginResult"},
                                       {"record", {{"result", 1}, {"token", "srv-token"}}},
                                       {"echo", {{"loginRequestKey", "loginRequestKey"}}}}));
            loginAnswered_ = true;
        }
        RequestManager::Instance()->LoginViaFacebook("fb1", "access");
        ASSERT_TRUE(StepUntil([] { return RequestManager::IsLoggedIn(); }));
    }

    // Cuts the connection and steps until the layer is connected again.
    void Reconnect() {
        // The count is taken before the drop, for the same reason as at a restart: only an open
        // that follows it may end the wait.
        const std::size_t opens = game_.EventsOf("open").size();
        ASSERT_TRUE(game_.Run(Json{{"cmd", "drop"}}));
        // The client has to notice the loss first. Without this step the final StepUntilOpen could
        // be satisfied by the state of the old connection.
        ASSERT_TRUE(StepUntil([] { return NetworkConnection::ReadyState() != platform::WebSocketState::Open; }));
        ASSERT_TRUE(StepUntil([&] { return game_.EventsOf("open").size() > opens; }));
        ASSERT_TRUE(StepUntilOpen());
    }

    // Ends the runtime without a quit, as a kill does, and starts again connected.
    void KillAndStartAgain() {
        // No quit is sent, so only what was already written to the data folder reaches the new
        // run. That makes this the helper for checking what is saved and when.
        RestartRuntime();
        engine::Settings::Override(LoadFromWWWManager::kAddressSetting, settings_->Address());
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        AddRunePacks();
        const std::size_t opens = game_.EventsOf("open").size();
        StartOnline();
        ASSERT_TRUE(StepUntil([&] { return game_.EventsOf("open").size() > opens; }));
        ASSERT_TRUE(StepUntilOpen());
    }

    // Stays true across a restart, matching the rule kept by the server process.
    bool loginAnswered_ = false;
    engine::GameObject* prices_ = nullptr;
    StoreRunePackPrice* packM_ = nullptr;
};

// ---- SendProfile ------------------------------------------------------------------

TEST_F(PlayersManagerSyncTest, ADeviceProfileSendsNothingAndKeepsBothLogs) {
    // No social profile was opened, so the credits go to the device's profile, which is stored
    // under the device id. The saved text holds the reason's type, the balance before the change,
    // the change and the cause, which is why gold reads "100,5,g".
    LogRuneReasons(1);
    Manager().CreditGold(5, CheatsReasonChange(Manager().Gold(), 5, "g"));
    Manager().SendProfile();
    Flush();
    EXPECT_TRUE(Sent("profileChanged").empty());
    EXPECT_EQ(SavedText(engine::Application::DeviceId(), "runeReasons"), "CheatsReasonChange,200,10,r0");
    EXPECT_EQ(SavedText(engine::Application::DeviceId(), "goldReasons"), "CheatsReasonChange,100,5,g");
}

// Sends the same two reasons twice, first with no acknowledgement and then with one. Reasons must
// survive the unanswered send, or the server could miss a change for good.
TEST_F(PlayersManagerSyncTest, TwoRuneReasonsTravelAsTwoRecordsAndLeaveOnlyOnceAcknowledged) {
    PlayersManager::InitializeByFbId("fb1", false);
    LogRuneReasons(2);
    Manager().SendProfile();
    Flush();
    std::vector<Json> sent = Sent("profileChanged");
    ASSERT_EQ(sent.size(), 1u);
    const Json record = sent[0]["record"];
    ASSERT_TRUE(record.contains("runeReasonList"));
    EXPECT_EQ(
        record["runeReasonList"],
        (Json::array({{{"currentValue", 200}, {"changeAmount", 10}, {"reason", "CheatsReasonChange,200,10,r0"}},
                      {{"currentValue", 210}, {"changeAmount", 11}, {"reason", "CheatsReasonChange,210,11,r1"}}})));
    EXPECT_FALSE(record.contains("goldReasonList"));  // an empty list writes nothing
    // Not acknowledged: the reasons stay and go again with the next send.
    EXPECT_TRUE(SavedText("fb1", "runeReasons").has_value());

    // The rule covers only sends made after it, so the first one remains unanswered and it is the
    // second send that clears the log.
    ASSERT_TRUE(Acknowledge("profileChanged"));
    Manager().SendProfile();
    // Each check saves the profile again and reads the file, so the wait ends once the reasons are
    // gone from memory and from disk.
    ASSERT_TRUE(StepUntil([&] { return !SavedText("fb1", "runeReasons").has_value(); }));
    sent = Sent("profileChanged");
    ASSERT_EQ(sent.size(), 2u);
    // The second send must repeat the first list exactly: nothing dropped while unacknowledged and
    // nothing logged twice.
    EXPECT_EQ(sent[1]["record"]["runeReasonList"], record["runeReasonList"]);
}

TEST_F(PlayersManagerSyncTest, TheSentProfileCarriesEightHeroesTypedOneToEightAndTheServersFields) {
    PlayersManager::InitializeByFbId("fb1", false);
    // Level, ability and wins are set on one hero and in two modes so that a value landing in the
    // wrong slot shows. One win of each mode must give an adventure count of 1, not 2.
    Manager().SetHeroLevel(HeroType::Bear, 6);
    Manager().SetHeroAbility(HeroType::Bear, "Roar", "True;2");
    Manager().WinGame(GameModeEnum::Cooperative);
    Manager().WinGame(GameModeEnum::Adventure);
    Manager().SendProfile();
    Flush();
    const std::vector<Json> sent = Sent("profileChanged");
    ASSERT_EQ(sent.size(), 1u);
    const Json& profile = sent[0]["record"]["profile"];
    ASSERT_EQ(profile["heroProgressList"].size(), 8u);
    // The wire type is the place in the list plus one, so type 0 never appears and index 4 is type
    // 5.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(profile["heroProgressList"][i]["type"], i + 1);
    // Bear is the fifth of the catalogue's order.
    EXPECT_EQ(profile["heroProgressList"][4]["level"], 6);
    EXPECT_EQ(profile["heroProgressList"][4]["abilitiesData"], "Roar=True;2");
    EXPECT_EQ(profile["fbId"], "fb1");
    EXPECT_EQ(profile["deviceId"], engine::Application::DeviceId());
    EXPECT_EQ(profile["adventureModeGamesWinned"], 1);
    // Reading with a default lets an absent field pass as well as an empty one, since both mean
    // the same to this check.
    EXPECT_EQ(profile.value("curentLevel", std::string()), "");
    EXPECT_EQ(profile["runeCount"], 200);
    EXPECT_TRUE(sent[0]["record"].contains("lastChangeData"));
}

TEST_F(PlayersManagerSyncTest, AnAcknowledgementTakesOnlyTheReasonsItsSendCarried) {
    PlayersManager::InitializeByFbId("fb1", false);
    LogRuneReasons(2);
    Manager().SendProfile();
    Flush();
    const std::vector<Json> sent = Sent("profileChanged");
    ASSERT_EQ(sent.size(), 1u);
    // The id travels as a number followed by a plus sign, while the server's ack command takes the
    // bare number. Dropping the last character turns "12+" into 12.
    const std::string id = sent[0]["id"].get<std::string>();
    ASSERT_FALSE(id.empty());
    ASSERT_EQ(id.back(), '+');
    // A reason logged while the send waits for its acknowledgement stays.
    Manager().CreditRune(7, CheatsReasonChange(Manager().Rune(), 7, "later"));
    ASSERT_TRUE(
        game_.Run(Json{{"cmd", "ack"}, {"id", std::stoi(id.substr(0, id.size() - 1))}, {"name", "profileChanged"}}));
    // The comparison holds only when the two carried reasons are gone and the later one is left,
    // so one condition checks both halves.
    ASSERT_TRUE(StepUntil([&] { return SavedText("fb1", "runeReasons") == "CheatsReasonChange,221,7,later"; }));
}

TEST_F(PlayersManagerSyncTest, WithoutTheRequestLayerNothingIsSentAndTheLogsStay) {
    PlayersManager::InitializeByFbId("fb1", false);
    LogRuneReasons(1);
    // Destroys the layer at once, without a step in between, so the send right after already finds
    // it missing. The fixture's pointer is cleared because its object no longer exists.
    engine::DestroyNow(&requests_->GetGameObject());
    requests_ = nullptr;
    Manager().SendProfile();
    // The send must not be queued for later either. The reasons kept in the profile are what
    // carries the change to a later send.
    EXPECT_TRUE(RequestManager::PendingRequests().empty());
    EXPECT_TRUE(LogHas("no request layer"));
    EXPECT_EQ(SavedText("fb1", "runeReasons"), "CheatsReasonChange,200,10,r0");
}

// ---- the server's copy ----------------------------------------------------------------

Json ServerProfile(const std::string& fbId, const std::string& deviceId) {
    // A copy whose values differ from a fresh profile's, such as gold 4321 against 100 and level 7
    // against 1, so a check can tell whether it was applied. Tests take this valid copy and spoil
    // one field.
    Json profile{
        {"userName", "Srv"},
        {"fbId", fbId},
        {"locationCountry", "DE"},
        {"userAge", 30},
        {"userGender", 1},
        {"userGameExperienceYears", 4},
        {"userLevel", 7},
        {"userExperience", 350},
        {"heroProgressList",
         Json::array(
             {{{"type", 3}, {"level", 5}, {"experience", 40}, {"abilitiesData", "a=True;1"}, {"thingsData", "t;1"}}})},
        {"bag", "b1"},
        {"runeCount", 900},
        {"goldCount", 4321},
        {"boosts", "boost|2"},
        {"chests", "c|1"},
        {"lastOpenChest", "loc"},
        {"adventureProgress", "1_1:True,False,False"},
        {"curentLevel", ""},
        {"adventureModeGamesPlayed", 9},
        {"adventureModeGamesWinned", 8},
        {"adventureModeGamesLosses", 1},
        {"multiplayerModeGamesPlayed", 3},
        {"multiplayerModeGamesWinned", 2},
        {"multiplayerModeGamesLosses", 1},
        {"mapChests", "m1"}};
    // An empty id leaves the field out altogether, which is the case the missing-device-id test
    // needs.
    if (!deviceId.empty()) profile["deviceId"] = deviceId;
    return profile;
}

// Starts from a logged-in "fb1" profile with rank 3, 100 gold, 221 runes and two saved reasons.
// Against that state a test can see what an update replaced, what it left alone and which events
// it raised.
class PlayersManagerUpdateTest : public PlayersManagerSyncTest {
protected:
    void SetUp() override {
        PlayersManagerSyncTest::SetUp();
        PlayersManager::InitializeByFbId("fb1", false);
        // The login is needed because a copy that arrives before one is ignored, and then no case
        // below would reach the code it is about.
        ASSERT_NO_FATAL_FAILURE(LogIn());
        PlayersManager::SetMultiplayerRank(3);
        LogRuneReasons(2);
        // Puts the reasons on disk beforehand, so that their absence from the file after a rewrite
        // proves the rewrite removed them.
        PlayersManager::SaveProfile();
        // Each event adds its own name to raised_, so one comparison of the list checks which
        // events came, in what order and how often.
        for (const auto& raised : {std::pair{&PlayersManager::OnCurrentPlayerCreateOnServer, "create"},
                                   std::pair{&PlayersManager::OnCurrentPlayerRewriteOnClient, "onClient"},
                                   std::pair{&PlayersManager::OnCurrentPlayerRewriteOnServer, "onServer"}}) {
            const char* name = raised.second;
            tokens_.push_back(raised.first->Subscribe([this, name] { raised_.emplace_back(name); }));
        }
    }
    void TearDown() override {
        // The handlers capture this fixture and write to raised_, so they are released before the
        // base fixture takes the runtime down.
        tokens_.clear();
        PlayersManagerSyncTest::TearDown();
    }
    // A true result means the message was delivered, not that the copy was accepted; tests of
    // ignored updates assert it too. The rank of 12 differs from the 3 of SetUp, and the
    // percentage of 1.5 lies past the top of its range on purpose.
    bool DeliverUpdate(const Json& profile, bool force) {
        return Deliver("updatePlayerProfile", "InProtoUpdatePlayerProfile",
                       Json{{"profile", profile},
                            {"lastChandeData", "12/01/2026 10:00:00"},
                            {"currentMultiplayerRank", 12},
                            {"rankRatePercent", 1.5},
                            {"forceRewrite", force}});
    }

    std::vector<std::string> raised_;
    std::vector<engine::Subscription> tokens_;
};

// Two foreign copies are tried: one with another social id, and one with an empty social id but a
// foreign orvaneId. The updates are forced, so not even force gets past the identity check, and
// the rank stays 3.
TEST_F(PlayersManagerUpdateTest, AnUpdateForAnotherSocialIdIsIgnoredEntirely) {
    for (const char* foreign : {"fb-other", ""}) {
        Json profile = ServerProfile(foreign, "dev");
        if (std::string(foreign).empty()) profile["orvaneId"] = "orvane-other";
        ASSERT_TRUE(DeliverUpdate(profile, true));
    }
    Flush();
    EXPECT_EQ(PlayersManager::MultiplayerRank(), 3);
    EXPECT_EQ(Manager().Gold(), 100);
    EXPECT_TRUE(raised_.empty());
    EXPECT_TRUE(Sent("rewriteProfile").empty());
    EXPECT_TRUE(SavedText("fb1", "runeReasons").has_value());
}

TEST_F(PlayersManagerUpdateTest, WithoutDeviceIdTheRankIsSetTheLocalProfileSentAndOnlyCreateRaised) {
    // The force flag has no say here. Without a device id the local side wins: 100 gold and 221
    // runes go to the server, and the reasons stay because nothing acknowledged them.
    ASSERT_TRUE(DeliverUpdate(ServerProfile("fb1", ""), true));
    Flush();
    EXPECT_EQ(PlayersManager::MultiplayerRank(), 12);
    EXPECT_FLOAT_EQ(PlayersManager::MultiplayerRankRatePercent(), 1.0f);  // clamped
    EXPECT_EQ(raised_, std::vector<std::string>{"create"});
    const std::vector<Json> sent = Sent("rewriteProfile");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["record"]["profile"]["goldCount"], 100);
    EXPECT_EQ(sent[0]["record"]["profile"]["runeCount"], 221);
    EXPECT_EQ(Manager().Gold(), 100);
    EXPECT_TRUE(SavedText("fb1", "runeReasons").has_value());
}

TEST_F(PlayersManagerUpdateTest, AForcedUpdateReplacesTheEconomyClearsReasonsSavesAndSendsTheResult) {
    // The reasons must go together with the old balances: they explain steps from 200 to 221 and
    // would not fit the server's 900 runes.
    ASSERT_TRUE(DeliverUpdate(ServerProfile("fb1", "dev-srv"), true));
    // Saved by the rewrite itself: read the file without saving.
    TXTStorageData disk("fb1");
    EXPECT_EQ(disk.GetInt("goldCount"), 4321);
    EXPECT_EQ(disk.GetInt("runeCount"), 900);
    EXPECT_FALSE(disk.HasKey("runeReasons"));
    EXPECT_FALSE(disk.HasKey("goldReasons"));
    EXPECT_EQ(Manager().GetHeroLevel(HeroType::Lion), 5);  // type 3 is Lion + 1
    EXPECT_EQ(Manager().GetHeroExperience(HeroType::Lion), 40);
    EXPECT_TRUE(Manager().HeroAbilityIsUpgraded(HeroType::Lion, "a"));
    EXPECT_EQ(Manager().GetHeroThings(HeroType::Lion), "t;1");
    EXPECT_EQ(PlayersManager::UserLevel(), 7);
    EXPECT_EQ(Manager().HowManyBoostsIHave("boost"), 2);
    EXPECT_EQ(Manager().MapChests(), "m1");
    EXPECT_EQ(Manager().AdventureModeGamesWinned(), 8);
    EXPECT_EQ(Manager().GetAdventureStars("1_1"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(raised_, std::vector<std::string>{"onClient"});
    Flush();
    const std::vector<Json> sent = Sent("rewriteProfile");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["record"]["profile"]["goldCount"], 4321);
    // The result goes back under this device's id and not the "dev-srv" of the copy.
    EXPECT_EQ(sent[0]["record"]["profile"]["deviceId"], engine::Application::DeviceId());
}

TEST_F(PlayersManagerUpdateTest, AServerCopyWithoutBalancesIsRefusedAndChangesNothingButTheRank) {
    // Only the gold is missing, yet the valid 900 runes must not be taken either: the copy is
    // checked before any of it is applied. The rank comes with the message and not with the
    // profile, so it still changes.
    Json profile = ServerProfile("fb1", "dev-srv");
    profile.erase("goldCount");
    ASSERT_TRUE(DeliverUpdate(profile, true));
    Flush();
    EXPECT_EQ(Manager().Gold(), 100);
    EXPECT_EQ(Manager().Rune(), 221);
    EXPECT_TRUE(raised_.empty());
    EXPECT_TRUE(Sent("rewriteProfile").empty());
    EXPECT_TRUE(LogHas("server profile refused"));
    EXPECT_EQ(PlayersManager::MultiplayerRank(), 12);
}

// Without force the choice belongs to a listener of OnDetectTwoProfile. Nobody listens here, so
// neither copy may win by default.
TEST_F(PlayersManagerUpdateTest, WithoutAChoiceListenerANormalUpdateChangesOnlyTheRank) {
    ASSERT_TRUE(DeliverUpdate(ServerProfile("fb1", "dev-srv"), false));
    Flush();
    EXPECT_EQ(PlayersManager::MultiplayerRank(), 12);
    EXPECT_EQ(Manager().Gold(), 100);
    EXPECT_TRUE(raised_.empty());
    EXPECT_TRUE(Sent("rewriteProfile").empty());
}

TEST_F(PlayersManagerUpdateTest, AChoiceActsOnlyWhileTheProfileItWasAskedForIsOpen) {
    std::string date;
    // The two callbacks are kept beyond the event, as a dialog would keep them while the player
    // thinks and the open profile may change.
    std::function<void()> useClient, useServer;
    tokens_.push_back(PlayersManager::OnDetectTwoProfile.Subscribe(
        [&](const std::string& d, std::function<void()> client, std::function<void()> server) {
            date = d;
            useClient = std::move(client);
            useServer = std::move(server);
        }));
    ASSERT_TRUE(DeliverUpdate(ServerProfile("fb1", "dev-srv"), false));
    // Filled by the time the delivery returns, which shows that the listener was called and that
    // nothing has been chosen yet.
    ASSERT_TRUE(useServer);
    EXPECT_EQ(date, "12/01/2026 10:00:00");

    // Both answers are given while another profile is open. Acting on either would write the "fb1"
    // copy over "fb2" or send the wrong profile.
    PlayersManager::InitializeByFbId("fb2", false);
    const int otherGold = Manager().Gold();
    useServer();
    useClient();
    Flush();
    EXPECT_EQ(Manager().Gold(), otherGold);
    EXPECT_TRUE(Sent("rewriteProfile").empty());
    EXPECT_TRUE(raised_.empty());

    PlayersManager::InitializeByFbId("fb1", false);
    // The earlier calls did not use the callback up. With "fb1" open again the same answer takes
    // effect and sends one result.
    useServer();
    EXPECT_EQ(Manager().Gold(), 4321);
    EXPECT_EQ(raised_, std::vector<std::string>{"onClient"});
    Flush();
    EXPECT_EQ(Sent("rewriteProfile").size(), 1u);
}

// A server copy past what the game can hold: refused whole, or the one part left out.
struct OversizedCopy {
    const char* name;
    // A plain function pointer, so the lambdas in the table can have no captures; each edits the
    // valid copy in place.
    void (*edit)(Json& profile);
    // True when no part of the copy may be applied, false when only the hero entry or the bag is
    // left out and the rest is taken.
    bool refusedWhole;
    const char* logged;
};

class PlayersManagerOversizedCopyTest : public PlayersManagerUpdateTest,
                                        public ::testing::WithParamInterface<OversizedCopy> {};

TEST_P(PlayersManagerOversizedCopyTest, IsLoggedAndNothingPastTheLimitIsStored) {
    const OversizedCopy& copy = GetParam();
    // Gives the local bag a text of its own, so a bag that was left out can be told from one that
    // was taken as "b1" or emptied.
    Manager().SetBagThings("mine-1");
    Json profile = ServerProfile("fb1", "dev-srv");
    copy.edit(profile);
    ASSERT_TRUE(DeliverUpdate(profile, true));
    Flush();
    EXPECT_TRUE(LogHas(copy.logged)) << copy.logged;
    if (copy.refusedWhole) {
        EXPECT_EQ(Manager().Gold(), 100);
        EXPECT_EQ(PlayersManager::UserLevel(), 1);
        EXPECT_EQ(Manager().GetHeroLevel(HeroType::Lion), 1);
        EXPECT_TRUE(raised_.empty());
        EXPECT_TRUE(Sent("rewriteProfile").empty());
        return;
    }
    // The rest of the copy is taken; the hero's things or the bag stay as they were.
    EXPECT_EQ(Manager().Gold(), 4321);
    // The expectation follows from the edited copy. When the things were changed, the whole hero
    // entry is left out: the level stays 1 although the copy's level of 5 was valid, and the
    // things stay at their initial text.
    const bool heroTaken = profile["heroProgressList"][0]["thingsData"] == "t;1";
    EXPECT_EQ(Manager().GetHeroLevel(HeroType::Lion), heroTaken ? 5 : 1);
    EXPECT_EQ(Manager().GetHeroThings(HeroType::Lion), heroTaken ? "t;1" : ",,,,,,");
    EXPECT_EQ(Manager().BagThings(), profile["bag"] == "b1" ? "b1" : "mine-1");
}

// The things are judged by their total: "x;8,y;8" is 16 things over two ids, and two counts of
// 2000000000 add up to 4000000000, past the int maximum of 2147483647, so the sum itself must not
// wrap into an acceptable number. A bag goes by the single stack: "c-6" is too many while the next
// test passes "b-5". The names become test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Copies, PlayersManagerOversizedCopyTest,
    ::testing::Values(
        OversizedCopy{"UserLevelAtTheIntMaximum", [](Json& p) { p["userLevel"] = INT_MAX; }, true,
                      "above the top level"},
        OversizedCopy{"HeroLevelAtTheIntMaximum", [](Json& p) { p["heroProgressList"][0]["level"] = INT_MAX; }, true,
                      "above the top level"},
        OversizedCopy{"HeroLevelOnePastTheTop", [](Json& p) { p["heroProgressList"][0]["level"] = 66; }, true,
                      "above the top level"},
        OversizedCopy{"TwoBillionOfOneThing", [](Json& p) { p["heroProgressList"][0]["thingsData"] = "x;2000000000"; },
                      false, "things, an inventory"},
        OversizedCopy{"TwoCountsOfOneIdPastTheIntRange",
                      [](Json& p) { p["heroProgressList"][0]["thingsData"] = "x;2000000000,x;2000000000"; }, false,
                      "things, an inventory"},
        OversizedCopy{"ACountPastTheIntRange",
                      [](Json& p) { p["heroProgressList"][0]["thingsData"] = "x;99999999999"; }, false,
                      "things, an inventory"},
        OversizedCopy{"OneThingMoreThanTheInventoryHolds",
                      [](Json& p) { p["heroProgressList"][0]["thingsData"] = "x;8,y;8"; }, false,
                      "things, an inventory"},
        OversizedCopy{"ABagStackPastItsSlot", [](Json& p) { p["bag"] = "b-3,c-6"; }, false, "bag of the server"}),
    [](const ::testing::TestParamInfo<OversizedCopy>& tested) { return std::string(tested.param.name); });

// The counterpart of the table above: values exactly at the limits pass, so the checks may refuse
// only what lies beyond. The limits come from the game's own constants and follow them when they
// change.
TEST_F(PlayersManagerUpdateTest, ACopyAtTheGamesLimitsIsTakenWhole) {
    Json profile = ServerProfile("fb1", "dev-srv");
    profile["userLevel"] = Manager().MaxUserLevel();
    profile["heroProgressList"][0]["level"] = Hero::MAX_HERO_LEVEL;
    profile["heroProgressList"][0]["thingsData"] = "x;" + std::to_string(Hero::ThingsCapacity());
    profile["bag"] = "b-5,-0";
    ASSERT_TRUE(DeliverUpdate(profile, true));
    EXPECT_EQ(PlayersManager::UserLevel(), Manager().MaxUserLevel());
    EXPECT_EQ(Manager().GetHeroLevel(HeroType::Lion), Hero::MAX_HERO_LEVEL);
    EXPECT_EQ(Manager().GetHeroThings(HeroType::Lion), "x;" + std::to_string(Hero::ThingsCapacity()));
    EXPECT_EQ(Manager().BagThings(), "b-5,-0");
    // The level-up past the top saturates instead of sending a negative level back.
    Manager().AddUserExperience(INT_MAX);
    EXPECT_EQ(PlayersManager::UserLevel(), Manager().MaxUserLevel());
    Manager().SendProfile();
    Flush();
    const std::vector<Json> sent = Sent("profileChanged");
    ASSERT_FALSE(sent.empty());
    // Checks the last send, since the level that travels matters as much as the one in memory.
    EXPECT_EQ(sent.back()["record"]["profile"]["userLevel"], Manager().MaxUserLevel());
}

// ---- account events before a login --------------------------------------------------------

class PlayersManagerBeforeLoginTest : public PlayersManagerSyncTest {
protected:
    void SetUp() override {
        PlayersManagerSyncTest::SetUp();
        PlayersManager::InitializeByFbId("fb1", false);
        // Guards the premise: if a login ever happened during SetUp, these tests would pass or
        // fail for the wrong reason.
        ASSERT_FALSE(RequestManager::IsLoggedIn());
    }
};

TEST_F(PlayersManagerBeforeLoginTest, AnOrderIsLeftUnconfirmedUntilTheLoginAndThenCreditedOnce) {
    // Credit and confirmation are both held back. Confirming without crediting would tell the
    // server the order is done and the runes would be lost.
    ASSERT_TRUE(
        Deliver("processingNewOrder", "InProtoNewOrder", Json{{"productId", kPackM}, {"quantity", kPackMRunes}}));
    Flush();
    EXPECT_EQ(Manager().Rune(), 200);
    EXPECT_TRUE(Sent("confirmOrder").empty());
    EXPECT_TRUE(LogHas("before a login"));
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // Unconfirmed, the server delivers it again on the logged-in connection.
    ASSERT_TRUE(
        Deliver("processingNewOrder", "InProtoNewOrder", Json{{"productId", kPackM}, {"quantity", kPackMRunes}}));
    Flush();
    // 200 + 1150 = 1350: the first delivery was not remembered for a later credit, so the second
    // one counts once.
    EXPECT_EQ(Manager().Rune(), 200 + kPackMRunes);
    EXPECT_EQ(Sent("confirmOrder").size(), 1u);
}

// Force does not replace a login. Gold and level stay at the fresh profile's 100 and 1, and
// nothing is sent back.
TEST_F(PlayersManagerBeforeLoginTest, AForcedProfileCopyIsIgnored) {
    ASSERT_TRUE(Deliver("updatePlayerProfile", "InProtoUpdatePlayerProfile",
                        Json{{"profile", ServerProfile("fb1", "dev-srv")}, {"forceRewrite", true}}));
    Flush();
    EXPECT_EQ(Manager().Gold(), 100);
    EXPECT_EQ(PlayersManager::UserLevel(), 1);
    EXPECT_TRUE(Sent("rewriteProfile").empty());
    EXPECT_TRUE(LogHas("before a login"));
}

// ---- orders -----------------------------------------------------------------------------

class PlayersManagerOrderTest : public PlayersManagerSyncTest {
protected:
    // A social profile and a login are both conditions for a credit, so each order test starts
    // with the two in place.
    void SetUp() override {
        PlayersManagerSyncTest::SetUp();
        PlayersManager::InitializeByFbId("fb1", false);
        ASSERT_NO_FATAL_FAILURE(LogIn());
    }
    // True only means delivered; refused orders return it as well.
    bool DeliverOrder(const std::string& productId, int quantity) {
        return Deliver("processingNewOrder", "InProtoNewOrder", Json{{"productId", productId}, {"quantity", quantity}});
    }
    // The ids come in the order they were sent, repeats included, so a test can count
    // confirmations per delivery. A record without a product id adds an empty string instead of
    // throwing.
    std::vector<std::string> ConfirmedProducts() const {
        std::vector<std::string> out;
        for (const Json& frame : Sent("confirmOrder")) out.push_back(frame["record"].value("productId", ""));
        return out;
    }
};

// There is nothing to credit, but the order still has to be confirmed, since the server delivers
// an unconfirmed one again.
TEST_F(PlayersManagerOrderTest, AnOrderOfNoRunesIsConfirmedAndNotCredited) {
    ASSERT_TRUE(DeliverOrder(kPackM, 0));
    Flush();
    EXPECT_EQ(Manager().Rune(), 200);
    EXPECT_EQ(ConfirmedProducts(), std::vector<std::string>{kPackM});
}

TEST_F(PlayersManagerOrderTest, AnOrderDeliveredTwiceIsCreditedOnceAndConfirmedBothTimes) {
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    EXPECT_EQ(Manager().Rune(), 200 + kPackMRunes);
    EXPECT_EQ(SavedText("fb1", "runeReasons"),
              "OrderDeliveryReasonChange,200," + std::to_string(kPackMRunes) + "," + kPackM);
    // The first confirmation has no acknowledgement yet, so this delivery counts as the same
    // order. It is confirmed again in case the first confirmation never arrived.
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    Flush();
    EXPECT_EQ(Manager().Rune(), 200 + kPackMRunes);
    EXPECT_EQ(ConfirmedProducts(), (std::vector<std::string>{kPackM, kPackM}));
    // The credit goes out with the profile.
    EXPECT_FALSE(Sent("profileChanged").empty());
}

TEST_F(PlayersManagerOrderTest, ACreditedOrderIsNotCreditedAgainAfterARestart) {
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    Flush();
    QuitAndStartAgain();
    ASSERT_EQ(PlayersManager::FbId(), "fb1");
    // The new run logs in again, and the unacknowledged confirmation goes with it.
    ASSERT_NO_FATAL_FAILURE(LogIn());
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    Flush();
    EXPECT_EQ(Manager().Rune(), 200 + kPackMRunes);
    // One confirmation for the first delivery, one repeated after the new login and one for the
    // redelivery.
    EXPECT_EQ(ConfirmedProducts(), (std::vector<std::string>{kPackM, kPackM, kPackM}));
}

TEST_F(PlayersManagerOrderTest, OnceTheServerTookTheConfirmationTheNextOrderOfThatPackIsCredited) {
    ASSERT_TRUE(Acknowledge("confirmOrder"));
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    // The key deliveredOrders holds the credited packs whose confirmation is still open. Once it
    // is gone, another delivery of the same id is a new purchase and brings the balance to 200 + 2
    // * 1150 = 2500.
    ASSERT_TRUE(StepUntil([&] { return !SavedText("fb1", "deliveredOrders").has_value(); }));
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    EXPECT_EQ(Manager().Rune(), 200 + 2 * kPackMRunes);
}

TEST_F(PlayersManagerOrderTest, AConfirmationTakenAfterTheBuyerLoggedOutStillSettlesTheBuyersProfile) {
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    Flush();
    const std::vector<Json> confirmations = Sent("confirmOrder");
    ASSERT_EQ(confirmations.size(), 1u);
    const std::string id = confirmations[0]["id"].get<std::string>();
    ASSERT_EQ(id.back(), '+');
    // Another profile is open when the acknowledgement arrives, so it has to settle the profile
    // that was credited and not the current one.
    PlayersManager::InitializeByFbId("fb2", false);
    ASSERT_TRUE(
        game_.Run(Json{{"cmd", "ack"}, {"id", std::stoi(id.substr(0, id.size() - 1))}, {"name", "confirmOrder"}}));
    // Reads the buyer's file directly: SavedText would save the open profile first, and that is
    // "fb2" here.
    ASSERT_TRUE(StepUntil([] { return !TXTStorageData("fb1").HasKey("deliveredOrders"); }));
    PlayersManager::InitializeByFbId("fb1", false);
    // If the entry had stayed in the buyer's profile, this new purchase would be taken for a
    // redelivery and its runes would be missing.
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    EXPECT_EQ(Manager().Rune(), 200 + 2 * kPackMRunes);
}

struct RefusedOrder {
    const char* name;
    const char* productId;
    int quantity;
    // Opens the device's profile after the login, so the refusal comes from the open profile and
    // not from a missing login.
    bool deviceProfile;
    const char* logged;
};

class PlayersManagerRefusedOrderTest : public PlayersManagerOrderTest,
                                       public ::testing::WithParamInterface<RefusedOrder> {};

// Unlike an order of zero runes, a refused order is not confirmed, which leaves it open on the
// server's side.
TEST_P(PlayersManagerRefusedOrderTest, IsLoggedNotCreditedAndNotConfirmed) {
    const RefusedOrder& order = GetParam();
    if (order.deviceProfile) PlayersManager::InitializeByDefault();
    ASSERT_TRUE(DeliverOrder(order.productId, order.quantity));
    Flush();
    EXPECT_EQ(Manager().Rune(), 200);
    EXPECT_TRUE(ConfirmedProducts().empty());
    EXPECT_TRUE(LogHas(order.logged)) << order.logged;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, PlayersManagerRefusedOrderTest,
    ::testing::Values(RefusedOrder{"UnknownProduct", "com.example.gems", 500, false,
                                   "unknown product com.example.gems"},
                      RefusedOrder{"EmptyProduct", "", 500, false, "unknown product"},
                      RefusedOrder{"DeviceProfileOpen", kPackM, kPackMRunes, true, "profile is not open"}),
    [](const ::testing::TestParamInfo<RefusedOrder>& tested) { return std::string(tested.param.name); });

TEST_F(PlayersManagerOrderTest, TheRunesAreTheCountOfTheScenesPackOfThatSize) {
    // Changed after the scene was built: the count is read from the price when an order arrives,
    // not kept from the start.
    packM_->SetCount(2000);
    ASSERT_TRUE(DeliverOrder(kPackM, 2000));
    EXPECT_EQ(Manager().Rune(), 200 + 2000);
    // The first order is still unacknowledged, yet this one is credited: redeliveries are matched
    // by the product id as delivered, even when two ids lead to the same pack.
    ASSERT_TRUE(DeliverOrder(kPackMPublisher, 2000));
    Flush();
    EXPECT_EQ(Manager().Rune(), 200 + 4000);
    EXPECT_EQ(ConfirmedProducts(), (std::vector<std::string>{kPackM, kPackMPublisher}));
}

TEST_F(PlayersManagerOrderTest, WithoutARunePackPriceInTheSceneAnOrderIsLeftUnconfirmed) {
    engine::Destroy(prices_);
    // Destroy is followed by a step so that the removal has taken effect before the order looks
    // for a price.
    Step();
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    Flush();
    EXPECT_EQ(Manager().Rune(), 200);
    EXPECT_TRUE(ConfirmedProducts().empty());
    EXPECT_TRUE(LogHas("unknown product " + std::string(kPackM)));
}

// The quantity in the message does not set the credit: 999999 is announced, 1150 are credited, and
// the difference is logged.
TEST_F(PlayersManagerOrderTest, TheCatalogueDecidesTheRunesOfAKnownPack) {
    ASSERT_TRUE(DeliverOrder(kPackM, 999999));
    EXPECT_EQ(Manager().Rune(), 200 + kPackMRunes);
    EXPECT_TRUE(LogHas("differs from the pack's"));
}

// ---- store purchases ---------------------------------------------------------------------

class PlayersManagerStorePurchaseTest : public PlayersManagerOrderTest {
protected:
    // The store lists the same id the pack's price uses, so the purchase finds its product. Its
    // start-up takes some steps, and buying waits until it has finished.
    void SetUp() override {
        PlayersManagerOrderTest::SetUp();
        InAppPurchasesManager::Settings list;
        list.productIds = {{kPackMPublisher, platform::StoreProductKind::Consumable, {}, {}}};
        purchases_ = &engine::GameObject::Create("Purchases").AddComponent<InAppPurchasesManager>(list);
        ASSERT_TRUE(StepUntil([&] { return purchases_->IsInitialized(); }));
    }
    InAppPurchasesManager* purchases_ = nullptr;
};

TEST_F(PlayersManagerStorePurchaseTest, ABoughtPackReachesTheServerWithItsReason) {
    ASSERT_TRUE(packM_->TryBuy(PriceTypeEnum::Real));
    // The purchase completes over later steps and not inside TryBuy, so the balance is polled.
    ASSERT_TRUE(StepUntil([&] { return Manager().Rune() == 200 + kPackMRunes; }));
    Flush();
    const std::vector<Json> sent = Sent("profileChanged");
    ASSERT_FALSE(sent.empty());
    // A purchase on this device is logged under the product id that was sold, here the
    // publisher's, with 200 as the balance before it. Reason and new balance travel in the same
    // send.
    const Json reasons = sent.back()["record"]["runeReasonList"];
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_EQ(reasons[0]["reason"],
              "StoreRunePackPrice+BuyRunePackReasonChange,200," + std::to_string(kPackMRunes) + "," + kPackMPublisher);
    EXPECT_EQ(sent.back()["record"]["profile"]["runeCount"], 200 + kPackMRunes);
}

// ---- acknowledgements lost with a connection or a run ---------------------------------

class PlayersManagerLostAcknowledgementTest : public PlayersManagerOrderTest {
protected:
    // The server acknowledges confirmations from now on; the one sent before went unanswered.
    void AcknowledgeFromNowOn() { ASSERT_TRUE(Acknowledge("confirmOrder")); }

    // Delivers one purchase and steps until its confirmation was acknowledged.
    void BuyAndSettle() {
        // Needs acknowledgements switched on before, or the wait has nothing to end it. Once it
        // returns no credit is outstanding, so calling it twice makes two separate purchases.
        ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
        ASSERT_TRUE(StepUntil([&] { return !SavedText("fb1", "deliveredOrders").has_value(); }));
    }

    std::vector<std::string> NamesFrom(std::size_t from) const {
        // The start is capped at the list's length, so a list that did not grow gives an empty
        // result instead of an iterator past the end.
        const std::vector<std::string> names = SentNames();
        return {names.begin() + static_cast<std::ptrdiff_t>(std::min(from, names.size())), names.end()};
    }
};

TEST_F(PlayersManagerLostAcknowledgementTest, ThreePurchasesAreEachCreditedOnceWhenTheFirstAckGoesWithTheConnection) {
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    // Delivered again while its confirmation is outstanding: a redelivery.
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    Flush();
    EXPECT_EQ(Manager().Rune(), 200 + kPackMRunes);
    EXPECT_EQ(ConfirmedProducts().size(), 2u);

    AcknowledgeFromNowOn();
    // Marks the place in the sent messages before the cut, so that the names taken from there
    // begin with the new connection's first message.
    const std::size_t before = SentEvents().size();
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    // The new connection is activated, then hears the outstanding confirmation again.
    ASSERT_TRUE(StepUntil([&] { return !SavedText("fb1", "deliveredOrders").has_value(); }));
    const std::vector<std::string> names = NamesFrom(before);
    ASSERT_GE(names.size(), 2u);
    // The order matters: the connection has to belong to a user before a confirmation on it can be
    // tied to that user's order.
    EXPECT_EQ(names[0], "activateUser");
    EXPECT_EQ(names[1], "confirmOrder");

    ASSERT_NO_FATAL_FAILURE(BuyAndSettle());
    ASSERT_NO_FATAL_FAILURE(BuyAndSettle());
    EXPECT_EQ(Manager().Rune(), 200 + 3 * kPackMRunes);
    // Two confirmations before the cut, one repeated on the new connection and one for each of the
    // two later purchases. The pack had been confirmed twice but credited once, so it is repeated
    // only once.
    EXPECT_EQ(ConfirmedProducts(), std::vector<std::string>(5, kPackM));
}

TEST_F(PlayersManagerLostAcknowledgementTest, ALateAcknowledgementOfAnEarlierCreditLeavesALaterOneOutstanding) {
    // Acknowledges one chosen confirmation, counted from zero in sending order, so the test
    // decides which answer arrives late.
    const auto acknowledge = [&](std::size_t confirmation) {
        const std::string id = Sent("confirmOrder").at(confirmation)["id"].get<std::string>();
        return DeliverCommand(
            Json{{"cmd", "ack"}, {"id", std::stoi(id.substr(0, id.size() - 1))}, {"name", "confirmOrder"}});
    };
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));  // a redelivery: confirmed twice now
    Flush();
    ASSERT_EQ(Sent("confirmOrder").size(), 2u);
    // Either confirmation of the credit settles it, so the entry goes although the second one is
    // still unanswered.
    ASSERT_TRUE(acknowledge(0));
    ASSERT_TRUE(StepUntil([&] { return !SavedText("fb1", "deliveredOrders").has_value(); }));
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));  // the next purchase
    EXPECT_EQ(Manager().Rune(), 200 + 2 * kPackMRunes);
    // The first credit's second confirmation is acknowledged only now.
    ASSERT_TRUE(acknowledge(1));
    // The late answer belongs to the first credit. Matching it by product id alone would remove
    // the entry of the second purchase, and the redelivery below would then be credited as a
    // third.
    EXPECT_EQ(SavedText("fb1", "deliveredOrders"), kPackM);
    // So the second purchase delivered again is still a redelivery.
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    EXPECT_EQ(Manager().Rune(), 200 + 2 * kPackMRunes);
}

TEST_F(PlayersManagerLostAcknowledgementTest, AKillAfterTheSaveLosesNoPurchaseAndCreditsNoneTwice) {
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    Flush();
    // Any runes found after this must have been saved during the delivery, because no quit gives
    // the old run another chance to save.
    ASSERT_NO_FATAL_FAILURE(KillAndStartAgain());
    ASSERT_EQ(Manager().Rune(), 200 + kPackMRunes);  // saved before the confirmation went
    // Taken before the login, since the login is what makes the outstanding confirmation go out
    // again.
    const std::size_t confirmedBefore = ConfirmedProducts().size();
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // The logged-in connection hears the outstanding confirmation again.
    ASSERT_TRUE(StepUntil([&] { return ConfirmedProducts().size() > confirmedBefore; }));
    // Still unacknowledged: a delivery of that pack now is the same order again.
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    Flush();
    EXPECT_EQ(Manager().Rune(), 200 + kPackMRunes);

    // From here a confirmation is answered. The next delivery still counts as the same order, but
    // its confirmation now clears the entry, and only then do the two further purchases count: 200
    // + 3 * 1150 = 3650.
    AcknowledgeFromNowOn();
    ASSERT_TRUE(DeliverOrder(kPackM, kPackMRunes));
    ASSERT_TRUE(StepUntil([&] { return !SavedText("fb1", "deliveredOrders").has_value(); }));
    EXPECT_EQ(Manager().Rune(), 200 + kPackMRunes);
    ASSERT_NO_FATAL_FAILURE(BuyAndSettle());
    ASSERT_NO_FATAL_FAILURE(BuyAndSettle());
    EXPECT_EQ(Manager().Rune(), 200 + 3 * kPackMRunes);
}

}  // namespace
}  // namespace tarnvale::test
