// The request layer against the loopback game server: the order pending
// requests leave in, the login key and token, and every received event's
// state change and static event.
#include "net/RequestManager.h"

#include <cctype>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "tests/net/OnlineFixture.h"

namespace tarnvale {
namespace {

using Json = test::GameServerProcess::Json;
using RM = RequestManager;

// Writes a value as a stream prints it, so the expected strings below follow stream rules: a bool
// comes out as 0 or 1 ("token=1"), 1.5 as "1.5" and a whole float such as 3 as "3".
template <class T>
std::string Num(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

class RequestManagerTest : public test::OnlineFixture {
protected:
    // Leaves the test with an open connection and exactly one event on the server's record, the
    // background notice. Later counts include it: after one login a test waits for two events, not
    // one. A failed ASSERT in here returns from this helper, not from the test that called it.
    void Connect() {
        StartOnline();
        ASSERT_TRUE(StepUntilOpen());
        ASSERT_TRUE(StepUntilSent(1));
    }
    // Names sent from index `from` on.
    std::vector<std::string> NamesFrom(std::size_t from) const {
        // Works on a copy of the log, with the start clamped to its length. If three names are
        // recorded and `from` is 5, the range is empty instead of starting past the end.
        const auto names = SentNames();
        return {names.begin() + static_cast<std::ptrdiff_t>(std::min(from, names.size())), names.end()};
    }
    // Cuts the connection and steps until the layer connected again and sent
    // what was pending.
    void Reconnect(const std::function<void()>& whileClosed = {}) {
        // Counted before the drop, because the first connection's "open" is already in the log.
        // The wait below needs one more than this, so it cannot be met by the old connection.
        const std::size_t opens = game_.EventsOf("open").size();
        ASSERT_TRUE(game_.Run(Json{{"cmd", "drop"}}));
        // Waits until the client itself has noticed the drop. Without this step the later wait for
        // an open socket could be satisfied by the old state, and `whileClosed` would queue its
        // requests on a connection that still looks usable.
        ASSERT_TRUE(StepUntil([] { return NetworkConnection::ReadyState() != platform::WebSocketState::Open; }));
        // Runs between the two connections, so what it asks for has to wait in the pending list.
        // The default argument is an empty function, which tests false and is skipped.
        if (whileClosed) whileClosed();
        ASSERT_TRUE(StepUntil([&] { return game_.EventsOf("open").size() > opens; }));
        ASSERT_TRUE(StepUntilOpen());
    }
    // A connection without a held token activates nothing: the background
    // notice is all it sends.
    void ExpectANewConnectionToSendOnlyTheBackgroundNotice() {
        // Everything already sent has to be on the server's record before this is taken. An event
        // that arrives late would be counted as if the new connection had sent it, so callers wait
        // with StepUntilSent first.
        const std::size_t before = SentEvents().size();
        Reconnect();
        ASSERT_TRUE(StepUntilSent(before + 1));
        // That nothing more is sent cannot be waited for, so ten further frames give an unwanted
        // request the time to show up before the names are compared.
        for (int i = 0; i < 10; ++i) Step();
        EXPECT_EQ(NamesFrom(before), std::vector<std::string>{"applicationBackgroundActivity"});
    }
    // Scripts the server's answer to every login request: OK with `token`, echoing the key.
    void AnswerLoginsWith(const std::string& token) {
        // Both sign-in services are covered, each with its hidden variant, so a test can call
        // whichever login it likes after one call to this helper.
        for (const char* when : {"loginViaFacebook", "hideLoginViaFacebook", "loginViaOrvane", "hideLoginViaOrvane"}) {
            // The key is drawn by the client at the time of the login, so the script cannot hold
            // it in advance. "echo" has the server copy it from the request into the answer; an
            // answer without the current key would be ignored. Result 1 is the one the tests read
            // as LoginResult::OK.
            ASSERT_TRUE(game_.Run(Json{{"cmd", "answer"},
                                       {"when", when},
                                       {"name", "loginResult"},
                                       {"type", "InProtoLoginResult"},
                                       {"record", {{"result", 1}, {"token", token}}},
                                       {"echo", {{"loginRequestKey", "loginRequestKey"}}}}));
        }
    }
    // Asks for an activation and has the server answer it: the way a held
    // token comes back on a connection.
    void ActivateWith(int result, const std::string& token) {
        // The request has to come first, because an activation answer that nobody asked for is
        // ignored. The token sent here has no bearing on the outcome, since the answer below is
        // given by the test.
        requests_->ActivateUserRequest("earlier-token");
        Json record{{"result", result}};
        // An empty token leaves the field out of the record altogether instead of sending an empty
        // string. Result 2 is sent this way to take the held token away.
        if (!token.empty()) record["token"] = token;
        ASSERT_TRUE(ServerSends("activateUserResult", "InProtoActivateUserResult", record));
        // The count falls back to zero when the answer is taken, so on return the token state
        // already reflects `result`.
        ASSERT_TRUE(StepUntil([] { return RM::ActivationsOutstanding() == 0; }));
    }
    // A key of nullopt leaves the field out, which gives the keyless answer; an empty string would
    // still send a field. The result of the delivery is passed on, so callers have to assert it
    // themselves.
    bool SendLoginResult(int result, const std::optional<std::string>& key, const std::string& token) {
        Json record{{"result", result}, {"token", token}};
        if (key) record["loginRequestKey"] = *key;
        return Deliver("loginResult", "InProtoLoginResult", record);
    }
    // Finds the newest sent event with this name, or null if there is none. The match is copied
    // into a static because `events` is gone on return. The pointer therefore stays valid, but the
    // next call that finds something overwrites what it points to, so compare or copy before
    // calling again.
    const Json* LastSent(const std::string& name) const {
        static Json found;
        const auto events = SentEvents();
        // Searches from the end so that the latest of several events with one name wins. The game
        // id test relies on this: "sendCurrentGameId" goes out first with -1 and then with 31, and
        // the second is wanted.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if ((*it)["envelope"]["name"] == name) {
                found = *it;
                return &found;
            }
        }
        return nullptr;
    }
};

TEST_F(RequestManagerTest, OfflineRequestsLeaveInOrderInTheFirstOpenFrameThenTheBackgroundNotice) {
    // The requests are made through a component of its own that is destroyed before the connection
    // is started. They can reach the server only if the pending list outlives the component that
    // filled it.
    auto& holder = engine::GameObject::Create("Early");
    auto& early = holder.AddComponent<RequestManager>();
    early.ConfirmOrder("a");
    early.EnemyDead(3);
    early.ReadyToStart(7);
    engine::Destroy(&holder);
    Step();
    // Only from here on is there a connection to send over; the three requests were queued with
    // none at all.
    StartOnline();
    ASSERT_TRUE(StepUntil([] { return NetworkConnection::ReadyState() == platform::WebSocketState::Open; }));
    // In the frame that handles "open" every pending request goes to the client.
    ASSERT_TRUE(StepUntil([] { return RequestManager::PendingRequests().empty(); }));
    // Three queued requests and the background notice make four.
    ASSERT_TRUE(StepUntilSent(4));
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"confirmOrder", "enemyIsDead", "readyToStartGame",
                                                     "applicationBackgroundActivity"}));
    const Json notice = SentEvents()[3];
    // The notice carries priority 1 and yet leaves last here, so priority alone does not move it
    // ahead of requests that were already pending.
    EXPECT_EQ(notice["envelope"]["priority"], 1);
    // The record is compared as a whole: a state of false is not written out, so the notice
    // arrives as an empty object and not as a field holding false.
    EXPECT_EQ(notice["record"], Json::object());  // state false
}

TEST_F(RequestManagerTest, AfterAReconnectTheHeldLoginIsRestoredBeforeAnythingElse) {
    Connect();
    AnswerLoginsWith("srv-token");
    std::vector<RM::LoginResult> results;
    auto subscription = RM::OnLoginResult.Subscribe([&](RM::LoginResult r) { results.push_back(r); });
    requests_->LoginViaFacebook("fb", "access");
    // The scripted answer echoes the key of this login, so it is taken and raised. From then on
    // the layer holds "srv-token", which is the token the reconnect has to present.
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<RM::LoginResult>{RM::LoginResult::OK});
    ASSERT_TRUE(RM::HasLoginToken());
    // The server's log of what it received is read on a thread of its own: the login's frame
    // must be on record before counting what the reconnect sends.
    ASSERT_TRUE(StepUntilSent(2));

    const std::size_t before = SentEvents().size();
    // Both requests are queued while the socket is down, before the new connection exists. The
    // activation is still expected ahead of them, so it cannot simply be appended to the pending
    // list when the connection opens.
    Reconnect([&] {
        requests_->ConfirmOrder("b");
        requests_->EnemyDead(4);
    });
    // Four events: the activation, the two requests queued while closed and the background notice.
    ASSERT_TRUE(StepUntilSent(before + 4));
    EXPECT_EQ(NamesFrom(before), (std::vector<std::string>{"activateUser", "confirmOrder", "enemyIsDead",
                                                           "applicationBackgroundActivity"}));
    // `before` is the number of events sent up to the drop, which makes it the index of the first
    // event of the new connection.
    const Json activation = SentEvents()[before];
    EXPECT_EQ(activation["envelope"]["priority"], 1);
    // The token is the one the server gave in its login answer, not the access token passed to
    // LoginViaFacebook. The whole record is compared, so an extra field would fail the test too.
    EXPECT_EQ(activation["record"], (Json{{"token", "srv-token"}, {"deviceId", engine::Application::DeviceId()}}));
}

TEST_F(RequestManagerTest, WithoutATokenANewConnectionSendsOnlyTheBackgroundNotice) {
    Connect();
    // Gains a token first, so that the next answer has one to clear. Otherwise the test would also
    // pass on a layer that never held any.
    ActivateWith(1, "t2");
    ASSERT_TRUE(RM::HasLoginToken());
    ActivateWith(2, "");
    ASSERT_FALSE(RM::HasLoginToken());
    // The greeting and the two activation requests must be on the server's record, or a late one
    // would be counted as sent by the new connection.
    ASSERT_TRUE(StepUntilSent(3));
    ExpectANewConnectionToSendOnlyTheBackgroundNotice();
}

TEST_F(RequestManagerTest, OnlyTheLatestLoginKeyCountsAndAStaleOrKeylessAnswerChangesNothing) {
    Connect();
    std::vector<RM::LoginResult> results;
    auto subscription = RM::OnLoginResult.Subscribe([&](RM::LoginResult r) {
        // Subscribers see the token already changed.
        results.push_back(r);
        // Checked inside the handler, so the token has to change before the event is raised. It
        // holds for both results raised in this test: a token is held after OK and none after
        // LOCKED.
        EXPECT_EQ(RM::HasLoginToken(), r == RM::LoginResult::OK);
    });
    std::set<std::string> keys;
    std::string earlier;
    for (int i = 0; i < 3; ++i) {
        // Read just before each login replaces the key. After three rounds with keys k1, k2 and
        // k3, `earlier` is k2 and `latest` is k3. In the first round no login has been made yet,
        // hence the fallback to an empty string.
        earlier = RM::LastLoginRequestKey().value_or("");
        requests_->LoginViaOrvane("code", "sig");
        const std::string key = *RM::LastLoginRequestKey();
        // Four letters from A to Z give 26 * 26 * 26 * 26 = 456976 possible keys.
        ASSERT_EQ(key.size(), 4u);
        for (char letter : key) EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << key;
        keys.insert(key);
    }
    // Two equal keys among the three are possible by chance and are accepted. Just the case of all
    // three alike counts as a failure, since keys that never change could not tell a stale answer
    // from the current one.
    EXPECT_GT(keys.size(), 1u) << "three keys drawn alike";
    const std::string latest = *RM::LastLoginRequestKey();
    // The greeting and three logins make four. LastSent then finds the third login, whose record
    // has to carry the key the layer now remembers.
    ASSERT_TRUE(StepUntilSent(4));
    EXPECT_EQ((*LastSent("loginViaOrvane"))["record"]["loginRequestKey"], latest);

    ASSERT_TRUE(SendLoginResult(1, latest, "good"));
    EXPECT_EQ(results, std::vector<RM::LoginResult>{RM::LoginResult::OK});
    ASSERT_TRUE(RM::HasLoginToken());
    // Taken: the key is spent, so the same answer again is a replay.
    EXPECT_FALSE(RM::LastLoginRequestKey().has_value());
    // An answer to an earlier request, one with no key, and the latest key's
    // answer again: the token stays, nothing is raised.
    if (earlier != latest) {
        // Result 4 would clear the token if this answer were taken, as the end of the test shows.
        // The token still being held below is therefore proof that it was ignored, as it is for
        // the next two answers.
        ASSERT_TRUE(SendLoginResult(4, earlier, ""));
    }
    ASSERT_TRUE(SendLoginResult(4, std::nullopt, ""));
    ASSERT_TRUE(SendLoginResult(4, latest, ""));
    // Still the single OK from above: none of the ignored answers was raised.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(RM::HasLoginToken());
    // The answer to the next login, with another result, clears the token and is raised.
    requests_->LoginViaOrvane("code", "sig");
    // Has to be read again after the new login, because the earlier key was given up when its
    // answer was taken.
    const std::string next = *RM::LastLoginRequestKey();
    ASSERT_TRUE(SendLoginResult(4, next, ""));
    // The same result 4 that was ignored three times is now taken, because it carries the key of
    // the login that is waiting for an answer.
    EXPECT_EQ(results, (std::vector<RM::LoginResult>{RM::LoginResult::OK, RM::LoginResult::LOCKED}));
    EXPECT_FALSE(RM::HasLoginToken());
}

// After a logout no answer to what came before it brings the session back:
// neither the login's answer replayed or late, nor an activation answer.
struct StaleAnswerCase {
    // Used as the suffix of the test's name, so within one instantiation it must be unique and
    // made of letters and digits.
    const char* label;
    // Chooses which of the two logouts ends the session, so both are covered by the replayed login
    // answer.
    bool facebook;
    // Sends the stale answer; `key` is the key of the login before the logout.
    std::function<Json(const std::string& key)> record;
    const char* name;
    const char* type;
};

// GoogleTest finds this through the namespace of the type and prints the label in failure
// messages. Without it the struct would be shown as raw bytes.
void PrintTo(const StaleAnswerCase& c, std::ostream* os) { *os << c.label; }

// Adds the parameter to the existing fixture, so these tests keep Connect, Reconnect and the other
// helpers while GetParam gives the case.
class StaleAnswerTest : public RequestManagerTest, public ::testing::WithParamInterface<StaleAnswerCase> {};

TEST_P(StaleAnswerTest, AfterALogoutBringsNoTokenAndNoActivation) {
    const StaleAnswerCase& c = GetParam();
    Connect();
    AnswerLoginsWith("first-token");
    requests_->LoginViaFacebook("fb", "access");
    // Kept now because the layer gives the key up once the answer is taken. The cases need it to
    // build a replay that matches the real login exactly.
    const std::string key = *RM::LastLoginRequestKey();
    ASSERT_TRUE(StepUntil([] { return RM::HasLoginToken(); }));
    if (c.facebook) {
        requests_->LogoutViaFacebook("fb");
    } else {
        requests_->LogoutViaOrvane("code");
    }
    // No login is waiting for an answer after the logout, so a replay has no key to match, even
    // when it carries the one that was valid before.
    EXPECT_FALSE(RM::LastLoginRequestKey().has_value());

    // One counter serves both events, since neither may be raised by a stale answer of either
    // kind.
    int raised = 0;
    auto logins = RM::OnLoginResult.Subscribe([&](RM::LoginResult) { ++raised; });
    auto activations = RM::OnActivateUserResult.Subscribe([&](RM::ActivateUserResult) { ++raised; });
    // The activation case takes the key as well but makes no use of it, as its record has no key
    // field.
    ASSERT_TRUE(Deliver(c.name, c.type, c.record(key)));
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(RM::HasLoginToken());
    EXPECT_FALSE(RM::IsLoggedIn());
    // Shows that the answer reached the layer and was turned down there. A count of zero alone
    // could not be told from an event that was never handled.
    EXPECT_TRUE(LogCapture().Contains("ignored")) << LogText();

    // The next connection does not activate the old session. The logout is
    // on the server's record first (greeting, login, logout).
    ASSERT_TRUE(StepUntilSent(3));
    ExpectANewConnectionToSendOnlyTheBackgroundNotice();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, StaleAnswerTest,
    ::testing::Values(
        StaleAnswerCase{"LoginAnswerReplayedAfterFacebookLogout", true,
                        [](const std::string& key) {
                            // Identical to the answer that was accepted before the logout: same
                            // result, same token, same key. The logout is all that has changed in
                            // between.
                            return Json{{"result", 1}, {"token", "first-token"}, {"loginRequestKey", key}};
                        },
                        "loginResult", "InProtoLoginResult"},
        StaleAnswerCase{"LoginAnswerReplayedAfterOrvaneLogout", false,
                        [](const std::string& key) {
                            return Json{{"result", 1}, {"token", "first-token"}, {"loginRequestKey", key}};
                        },
                        "loginResult", "InProtoLoginResult"},
        StaleAnswerCase{"ActivationNobodyAskedFor", true,
                        [](const std::string&) {
                            // An activation answer carries no key, so it is judged by whether an
                            // activation is outstanding. None is here, as this case signed in
                            // through a login.
                            return Json{{"result", 1}, {"token", "first-token"}};
                        },
                        "activateUserResult", "InProtoActivateUserResult"}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(RequestManagerTest, AnActivationAnswerIsTakenOnlyForTheActivationThisConnectionSent) {
    Connect();
    int raised = 0;
    auto subscription = RM::OnActivateUserResult.Subscribe([&](RM::ActivateUserResult) { ++raised; });
    // Unasked: ignored.
    ASSERT_TRUE(Deliver("activateUserResult", "InProtoActivateUserResult", {{"result", 1}, {"token", "t"}}));
    // The count of outstanding activations is zero at this point, so even a well-formed answer
    // with result 1 and a token is refused.
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(RM::HasLoginToken());
    // Asked once: one answer taken, the second is a replay.
    requests_->ActivateUserRequest("held");
    // Counted as soon as the request is made, with no frame in between.
    EXPECT_EQ(RM::ActivationsOutstanding(), 1);
    ASSERT_TRUE(Deliver("activateUserResult", "InProtoActivateUserResult", {{"result", 1}, {"token", "t"}}));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(RM::HasLoginToken());
    // Result 2 would clear the token if it were taken, so the token still being held shows that
    // the replay was ignored.
    ASSERT_TRUE(Deliver("activateUserResult", "InProtoActivateUserResult", {{"result", 2}}));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(RM::HasLoginToken());

    // Sent on a connection that then dropped: its answer cannot come on the next
    // one, which awaits only the activation it sends itself.
    requests_->ActivateUserRequest("held");
    // An empty pending list means the request has left on this connection. If it were still
    // queued, it would go out on the next one and be rightly awaited there.
    ASSERT_TRUE(StepUntil([] { return RM::PendingRequests().empty(); }));
    Reconnect();
    // If the count were carried over the drop, it would be 2 here: the lost activation and the
    // restored one. A second answer would then be accepted.
    EXPECT_EQ(RM::ActivationsOutstanding(), 1);  // the held token's, sent first on the new connection
    ASSERT_TRUE(Deliver("activateUserResult", "InProtoActivateUserResult", {{"result", 1}, {"token", "t3"}}));
    EXPECT_EQ(raised, 2);
    ASSERT_TRUE(Deliver("activateUserResult", "InProtoActivateUserResult", {{"result", 2}}));
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(RM::HasLoginToken());
}

TEST_F(RequestManagerTest, LogoutsClearTheTokenBeforeTheyAreQueued) {
    Connect();
    // Each round needs a fresh activation, because the logout of the round before has taken the
    // token away.
    for (const bool facebook : {true, false}) {
        ActivateWith(1, "t");
        ASSERT_TRUE(RM::HasLoginToken());
        if (facebook) {
            requests_->LogoutViaFacebook("fb");
        } else {
            requests_->LogoutViaOrvane("code");
        }
        // No frame is stepped after the logout, so the token has to be gone by the time the call
        // returns, before the logout itself can have reached the server.
        EXPECT_FALSE(RM::HasLoginToken());
    }
}

TEST_F(RequestManagerTest, NoLogLineCarriesATokenAnAccessTokenASignInCodeOrASignature) {
    // In order: the access token, the sign-in code, the signature and the session token the server
    // hands out. The calls below pass them by index, so the order must be kept.
    const std::vector<std::string> secrets{"ACCESS-SECRET-1", "CODE-SECRET-2", "SIG-SECRET-3", "TOKEN-SECRET-4"};
    Connect();
    AnswerLoginsWith(secrets[3]);
    // Four logins in a row cover all the request kinds that carry a secret at sign-in. Each one
    // replaces the key, so an answer to an earlier login counts for nothing once the next has been
    // made.
    requests_->LoginViaFacebook("fb", secrets[0]);
    requests_->HideLoginViaFacebook("fb", secrets[0]);
    requests_->LoginViaOrvane(secrets[1], secrets[2]);
    requests_->HideLoginViaOrvane(secrets[1], secrets[2]);
    ASSERT_TRUE(StepUntil([] { return RM::HasLoginToken(); }));
    // The greeting and the four logins on the server's record before counting.
    ASSERT_TRUE(StepUntilSent(5));
    const std::size_t before = SentEvents().size();
    Reconnect();
    // The activation and the background notice; the former puts the session token through the
    // sending path once more.
    ASSERT_TRUE(StepUntilSent(before + 2));
    ASSERT_NE(LastSent("activateUser"), nullptr);
    // Confirms that the token really was sent, so its absence from the log is not just down to it
    // never having been used.
    EXPECT_EQ((*LastSent("activateUser"))["record"]["token"], secrets[3]);
    requests_->LogoutViaOrvane(secrets[1]);
    ASSERT_TRUE(Deliver("authenticationError", "InProtoAuthenticationError", {{"message", "expired"}}));
    // A record that does not decode is logged: its bytes are not.
    ASSERT_TRUE(DeliverCommand(Json{{"cmd", "event"}, {"name", "loginResult"}, {"argsHex", "1a10544f4b454e"}}));

    // With an empty log the loops below would check nothing and the test would pass without having
    // shown anything.
    ASSERT_FALSE(LogCapture().Lines().empty());
    for (const auto& line : LogCapture().Lines()) {
        for (const std::string& secret : secrets) {
            std::string hex;
            // Spells the secret as lowercase hex, high half of each byte first: 'A' is 0x41 and
            // becomes "41". This catches a secret that is logged as a byte dump. The unsigned type
            // keeps both indexes within 0 to 15 for bytes above 0x7f.
            for (unsigned char c : secret) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(hex), std::string::npos) << line.text;
        }
    }
}

TEST_F(RequestManagerTest, ARecordThatDoesNotDecodeChangesNothingRaisesNothingAndDispatchGoesOn) {
    Connect();
    // A token is held beforehand, so that a broken activation answer would have something to
    // change.
    ActivateWith(1, "t");
    ASSERT_TRUE(RM::HasLoginToken());
    int chats = 0;
    int activations = 0;
    auto chat = RM::OnUpdateChatActivity.Subscribe([&](const InProtoChatActivity&) { ++chats; });
    auto activated = RM::OnActivateUserResult.Subscribe([&](RM::ActivateUserResult) { ++activations; });
    // Awaited, so only the broken record itself keeps it from being taken.
    requests_->ActivateUserRequest("t");
    // A length past the end, then a field of a wire type the record can't hold.
    ASSERT_TRUE(game_.Run(Json{{"cmd", "event"}, {"name", "chatActivity"}, {"argsHex", "0a05"}}));
    ASSERT_TRUE(game_.Run(Json{{"cmd", "event"}, {"name", "activateUserResult"}, {"argsHex", "0d00000000"}}));
    ASSERT_TRUE(ServerSends("chatActivity", "InProtoChatActivity", {{"userName", "A"}, {"message", "Go"}}));
    // All three events have to be in before the single Step below. Handled over several frames,
    // the good chat line would arrive in any case and would not show that dispatch goes on past a
    // broken record.
    ASSERT_TRUE(WaitReceived(3));
    Step();  // all three in one dispatch
    EXPECT_EQ(chats, 1);
    // The request made above is outstanding, so this answer would have been accepted had it
    // decoded. Neither the event nor the token may be touched by it.
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(RM::HasLoginToken());
    // Two chat events came in, but the broken one must not leave even an empty entry behind.
    ASSERT_EQ(RM::CooperativeSettings().Chat().size(), 1u);
    EXPECT_EQ(RM::CooperativeSettings().Chat()[0].message, "Go");
    EXPECT_NE(LogText().find("does not decode"), std::string::npos) << LogText();
}

TEST_F(RequestManagerTest, TwoChatLinesAfterACooperativeGameStartGiveTwoEntriesAndTwoEvents) {
    Connect();
    std::vector<std::string> seen;
    auto chat = RM::OnUpdateChatActivity.Subscribe([&](const InProtoChatActivity& r) {
        // Notes the length of the stored chat at the moment the event is raised. "one/1" and
        // "two/2" therefore show that each line is stored before its subscribers hear of it.
        seen.push_back(r.message.value_or("") + "/" + Num(RM::CooperativeSettings().Chat().size()));
    });
    ASSERT_TRUE(ServerSends("runCooperativeGame", "InProtoRunCooperativeGame",
                            {{"alliesInfo", Json::array({{{"userName", "Al"}}})}, {"gameId", 5}}));
    ASSERT_TRUE(ServerSends("chatActivity", "InProtoChatActivity", {{"userName", "Al"}, {"message", "one"}}));
    ASSERT_TRUE(ServerSends("chatActivity", "InProtoChatActivity", {{"userName", "Al"}, {"message", "two"}}));
    ASSERT_TRUE(StepUntil([&] { return seen.size() >= 2; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"one/1", "two/2"}));
    EXPECT_EQ(RM::GameId(), 5);
    ASSERT_EQ(RM::CooperativeSettings().Allies().size(), 1u);
}

TEST_F(RequestManagerTest, GiveCurrentGameIdIsAnsweredWithTheIdOrMinusOne) {
    Connect();
    ASSERT_TRUE(ServerSendsBare("giveCurrentGameId"));
    ASSERT_TRUE(StepUntil([&] { return LastSent("sendCurrentGameId") != nullptr; }));
    // No game has been started, so the request is still answered, with -1 in place of an id.
    EXPECT_EQ((*LastSent("sendCurrentGameId"))["record"], (Json{{"gameId", -1}}));
    ASSERT_TRUE(ServerSends("runMultiplayerGame", "InProtoRunMultiplayerGame", {{"gameId", 31}}));
    ASSERT_TRUE(ServerSendsBare("giveCurrentGameId"));
    // Taken with no frame stepped since the server sent its two events, so the first answer is
    // already in this count and the second is not yet.
    const std::size_t before = SentEvents().size();
    ASSERT_TRUE(StepUntilSent(before + 1));
    // The game start and the second question may be handled in the same frame; the order in which
    // they were sent still has to hold, or the answer would be -1 again.
    EXPECT_EQ((*LastSent("sendCurrentGameId"))["record"], (Json{{"gameId", 31}}));
}

// ---- the game id ends with the game --------------------------------------------------

struct GameEndCase {
    // Names the test, as in the cases above.
    const char* label;
    const char* name;
    const char* type;  // "" for an event without a record
    std::function<engine::Subscription(std::vector<std::string>&)> listen;
};

// Prints the label instead of the struct's bytes when a case fails.
void PrintTo(const GameEndCase& c, std::ostream* os) { *os << c.label; }

class GameEndTest : public RequestManagerTest, public ::testing::WithParamInterface<GameEndCase> {};

TEST_P(GameEndTest, SubscribersFindTheGameIdAlreadyGone) {
    const GameEndCase& c = GetParam();
    Connect();
    std::vector<std::string> seen;
    auto started = RM::OnRunMultiplayerGame.Subscribe([&] {
        // Writes the id and the opponent from inside the handler, which takes no argument. "run 42
        // Rival" therefore needs both to be stored before the start of the game is raised.
        seen.push_back("run " + Num(RM::GameId().value_or(-1)) + " " + RM::MultiplayerSettings().OpponentName());
    });
    // The subscription is held in a local variable for the length of the test and made before the
    // game is started, so the two entries in `seen` come in the order run, end.
    auto ended = c.listen(seen);
    ASSERT_TRUE(ServerSends("runMultiplayerGame", "InProtoRunMultiplayerGame",
                            {{"opponentInfo", {{"userName", "Rival"}, {"heroLevel", 3}}}, {"gameId", 42}}));
    // `type` is a C string, so it is turned into a std::string to look at its contents; comparing
    // it with "" directly would compare addresses.
    if (std::string(c.type).empty()) {
        ASSERT_TRUE(ServerSendsBare(c.name));
    } else {
        // The one ending that has a record is the win, and its listener checks this rank.
        ASSERT_TRUE(ServerSends(c.name, c.type, {{"currentMultiplayerRank", 4}}));
    }
    ASSERT_TRUE(StepUntil([&] { return seen.size() >= 2; }));
    // The handler of the ending looks for a game id and must find none: the id is cleared before
    // the event is raised, not after.
    EXPECT_EQ(seen, (std::vector<std::string>{"run 42 Rival", "end none"}));
}

TEST_P(GameEndTest, TheChatGoesWithTheGame) {
    const GameEndCase& c = GetParam();
    Connect();
    std::vector<std::string> seen;
    auto ended = c.listen(seen);
    // A cooperative game is used here, yet it is ended by the same three events as the multiplayer
    // game above.
    ASSERT_TRUE(ServerSends("runCooperativeGame", "InProtoRunCooperativeGame", {{"gameId", 8}}));
    for (const char* line : {"one", "two"}) {
        ASSERT_TRUE(ServerSends("chatActivity", "InProtoChatActivity", {{"userName", "Al"}, {"message", line}}));
    }
    // Both lines must be stored before the game ends. Otherwise an empty chat afterwards could
    // also mean that nothing had been received yet.
    ASSERT_TRUE(StepUntil([] { return RM::CooperativeSettings().Chat().size() == 2; }));
    if (std::string(c.type).empty()) {
        ASSERT_TRUE(ServerSendsBare(c.name));
    } else {
        ASSERT_TRUE(ServerSends(c.name, c.type, {{"currentMultiplayerRank", 4}}));
    }
    ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }));
    // The listener has run by now, so the ending has been handled in full and the chat has to be
    // empty with it.
    EXPECT_TRUE(RM::CooperativeSettings().Chat().empty());
    // The next game's chat starts empty and fills again.
    ASSERT_TRUE(ServerSends("chatActivity", "InProtoChatActivity", {{"userName", "Bo"}, {"message", "three"}}));
    ASSERT_TRUE(StepUntil([] { return !RM::CooperativeSettings().Chat().empty(); }));
    ASSERT_EQ(RM::CooperativeSettings().Chat().size(), 1u);
    // One entry, and it is the new line: neither "one" nor "two" has come back with it.
    EXPECT_EQ(RM::CooperativeSettings().Chat()[0].message, "three");
}

INSTANTIATE_TEST_SUITE_P(Ends, GameEndTest,
                         ::testing::Values(GameEndCase{"YouAreWin", "youAreWin", "InProtoYouAreWin",
                                                       [](std::vector<std::string>& seen) {
                                                           return RM::OnYouAreWin.Subscribe(
                                                               [&seen](const InProtoYouAreWin& r) {
                                                                   // A wrong rank adds nothing to `seen`, so a record
                                                                   // that is decoded badly makes the test's wait fail
                                                                   // instead of passing unnoticed.
                                                                   if (r.currentMultiplayerRank == 4)
                                                                       seen.push_back(RM::GameId() ? "end some"
                                                                                                   : "end none");
                                                               });
                                                       }},
                                           GameEndCase{"YouAreLose", "youAreLose", "",
                                                       [](std::vector<std::string>& seen) {
                                                           // This event has no record, so its handler takes no
                                                           // argument and the game id is all there is to look
                                                           // at.
                                                           return RM::OnYouAreLose.Subscribe([&seen] {
                                                               seen.push_back(RM::GameId() ? "end some" : "end none");
                                                           });
                                                       }},
                                           GameEndCase{"CancelCurrentGame", "cancelCurrentGame", "",
                                                       [](std::vector<std::string>& seen) {
                                                           return RM::OnCancelGame.Subscribe([&seen] {
                                                               seen.push_back(RM::GameId() ? "end some" : "end none");
                                                           });
                                                       }}),
                         [](const auto& p) { return std::string(p.param.label); });

// ---- every other received event --------------------------------------------------------

struct ReceivedCase {
    // Names the test, so no two entries of the table may share a label, even where two of them
    // send the same event.
    const char* label;
    const char* name;
    const char* type;  // "" for an event without a record
    // Sent as it stands when `type` is set. Entries without a record leave it as an empty Json,
    // which is then not used.
    Json record;
    // Subscribes to the event; the handler writes what it saw.
    std::function<engine::Subscription(std::string&)> listen;
    // Compared with what the handler wrote. It cannot be empty, because the test waits for the
    // handler to write some text; handlers with nothing to report write "raised", and a missing
    // list is written as "null".
    const char* expected;
    // What the client asked first, when the event answers a request.
    std::function<void(RequestManager&)> before = {};
};

void PrintTo(const ReceivedCase& c, std::ostream* os) { *os << c.label; }

// Shared by the records that hold a person and a target under the same field names, here the
// attack target and the aim of persecution.
template <class R>
std::string PersonTarget(const R& r) {
    return Num(r.personId) + " " + Num(r.targetId);
}

// Builds the table while GoogleTest registers the tests, before a fixture or a connection exists.
// Entries may therefore hold data and functions, but anything that needs the running layer belongs
// inside the lambdas, which are called by the test itself.
std::vector<ReceivedCase> Received() {
    using S = std::string;
    return {
        {"AuthenticationError",
         "authenticationError",
         "InProtoAuthenticationError",
         {{"message", "bad"}},
         [](S& seen) {
             return RM::OnAuthenticatonError.Subscribe(
                 [&seen](const S& m) { seen = m + " token=" + Num(RM::HasLoginToken()); });
         },
         "bad token=0"},
        {"ActivateUserResultOk",
         "activateUserResult",
         "InProtoActivateUserResult",
         {{"result", 1}, {"token", "t"}},
         [](S& seen) {
             // The cast gives the result as its number. "1 token=1" also shows that the new token
             // is already held when the event is raised; the entry's last function makes the
             // request without which the answer would be ignored.
             return RM::OnActivateUserResult.Subscribe([&seen](RM::ActivateUserResult r) {
                 seen = Num(static_cast<int>(r)) + " token=" + Num(RM::HasLoginToken());
             });
         },
         "1 token=1",
         [](RequestManager& requests) { requests.ActivateUserRequest("held"); }},
        {"UpdatePlayerProfile",
         "updatePlayerProfile",
         "InProtoUpdatePlayerProfile",
         {{"profile", {{"userName", "Ann"}, {"fbId", "fb"}}}, {"currentMultiplayerRank", 3}},
         [](S& seen) {
             return RM::OnUpdatePlayerProfile.Subscribe([&seen](const InProtoUpdatePlayerProfile& r) {
                 // The nested profile is dereferenced without a check because this entry sends
                 // one. The text fields are optional, hence value_or.
                 seen = r.profile->userName.value_or("") + " " + Num(r.currentMultiplayerRank);
             });
         },
         "Ann 3"},
        {"UpdateFriendsProgress",
         "updateFriendsProgress",
         "InProtoFriendsProgress",
         {{"friendsList", Json::array({{{"userId", "u"}, {"currentLevel", "4"}}})}},
         [](S& seen) {
             return RM::OnFriendsAdventureProgressLoaded.Subscribe(
                 [&seen](const ProtoArray<ProtoRef<FriendProgress>>& l) {
                     // The list itself may be null, so it is tested before its size is read. "1 u"
                     // is one friend, whose user id is "u".
                     seen = l ? Num(l->size()) + " " + (*l)[0]->userId.value_or("") : S("null");
                 });
         },
         "1 u"},
        {"UpdateFriendsProgressWithoutAList", "updateFriendsProgress", "InProtoFriendsProgress", Json::object(),
         [](S& seen) {
             // A record without the list still raises the event, with a null list and not an empty
             // one. Subscribers have to test it before asking for its size.
             return RM::OnFriendsAdventureProgressLoaded.Subscribe(
                 [&seen](const ProtoArray<ProtoRef<FriendProgress>>& l) { seen = l ? Num(l->size()) : S("null"); });
         },
         "null"},
        {"ProcessingNewOrder",
         "processingNewOrder",
         "InProtoNewOrder",
         {{"productId", "p"}, {"quantity", 5}},
         [](S& seen) {
             return RM::OnNewOrderGetted.Subscribe(
                 [&seen](const InProtoNewOrder& r) { seen = r.productId.value_or("") + " " + Num(r.quantity); });
         },
         "p 5"},
        {"FastStartMultiplayerGameFailed", "fastStartMultiplayerGameFailed", "", Json(),
         [](S& seen) { return RM::OnDoesntFindMultiplayerGame.Subscribe([&seen] { seen = "raised"; }); }, "raised"},
        {"RunCooperativeGameFillsTheSettingsFirst",
         "runCooperativeGame",
         "InProtoRunCooperativeGame",
         {{"opponentsInfo", Json::array({{{"userName", "O"}}})},
          {"alliesInfo", Json::array({{{"userName", "A1"}}, {{"userName", "A2"}}})},
          {"gameId", 9},
          {"isGameServer", true}},
         [](S& seen) {
             return RM::OnRunCooperativeGame.Subscribe([&seen] {
                 // The handler gets no argument and reads the layer's settings instead, so they
                 // have to be filled before the event is raised. "9 1 2 1" is game id 9, one
                 // opponent, two allies and the game server flag.
                 const auto& s = RM::CooperativeSettings();
                 seen = Num(RM::GameId().value_or(-1)) + " " + Num(s.Opponents().size()) + " " +
                        Num(s.Allies().size()) + " " + Num(s.IsGameServer());
             });
         },
         "9 1 2 1"},
        {"FastStartCooperativeGameFailed", "fastStartCooperativeGameFailed", "", Json(),
         [](S& seen) { return RM::OnDoesntFindCooperativeGame.Subscribe([&seen] { seen = "raised"; }); }, "raised"},
        {"SetGameServer",
         "setGameServer",
         "InProtoGameServerStatus",
         {{"status", true}},
         [](S& seen) {
             return RM::OnGameServerChanged.Subscribe([&seen](bool status) {
                 // Writes the value that was passed and the value that was stored, so an event
                 // raised before the setting changed would give "1 stored=0".
                 seen = Num(status) + " stored=" + Num(RM::CooperativeSettings().IsGameServer());
             });
         },
         "1 stored=1"},
        {"NeedSpawnMainBase",
         "needSpawnMainBase",
         "InProtoSpawnMainBase",
         {{"uniquePersonId", 5}},
         [](S& seen) { return RM::OnNeedSpawnMainBase.Subscribe([&seen](std::int32_t id) { seen = Num(id); }); },
         "5"},
        {"NeedSpawnMainHero",
         "needSpawnMainHero",
         "InProtoSpawnMainHero",
         {{"uniquePersonId", 6}},
         [](S& seen) { return RM::OnNeedSpawnMainHero.Subscribe([&seen](std::int32_t id) { seen = Num(id); }); },
         "6"},
        {"NeedSpawnAllyHero",
         "needSpawnAllyHero",
         "InProtoSpawnAllyHero",
         {{"uniquePersonId", 7}, {"heroType", 3}},
         [](S& seen) {
             return RM::OnNeedSpawnAllyHero.Subscribe(
                 [&seen](const InProtoSpawnAllyHero& r) { seen = Num(r.uniquePersonId) + " " + Num(r.heroType); });
         },
         "7 3"},
        {"NeedDestroyAllyHero",
         "needDestroyAllyHero",
         "InProtoDestroyAllyHero",
         {{"personId", 8}},
         [](S& seen) { return RM::OnNeedDestroyAllyHero.Subscribe([&seen](std::int32_t id) { seen = Num(id); }); },
         "8"},
        {"NeedSpawnEnemy",
         "needSpawnEnemy",
         "InProtoSpawnEnemy",
         {{"enemyData", "1,2,Skeleton,3"}, {"parametersCoef", 1.5}, {"uniquePersonId", 9}},
         [](S& seen) {
             return RM::OnNeedSpawnEnemy.Subscribe([&seen](const InProtoSpawnEnemy& r) {
                 // The enemy data is passed on as the one string it came as, commas included;
                 // splitting it is left to the subscriber.
                 seen = r.enemyData.value_or("") + " " + Num(r.parametersCoef) + " " + Num(r.uniquePersonId);
             });
         },
         "1,2,Skeleton,3 1.5 9"},
        {"NeedDestroyEnemy",
         "needDestroyEnemy",
         "InProtoDestroyEnemy",
         {{"personId", 10}},
         [](S& seen) { return RM::OnNeedDestroyEnemy.Subscribe([&seen](std::int32_t id) { seen = Num(id); }); },
         "10"},
        {"SetAttackTarget",
         "setAttackTarget",
         "InProtoSetAttackTarget",
         {{"personId", 1}, {"targetId", 2}},
         [](S& seen) {
             return RM::OnNeedSetAttackTarget.Subscribe(
                 [&seen](const InProtoSetAttackTarget& r) { seen = PersonTarget(r); });
         },
         "1 2"},
        {"SetAimOfPersecution",
         "setAimOfPersecution",
         "InProtoSetAimOfPersecution",
         {{"personId", 3}, {"targetId", 4}},
         [](S& seen) {
             return RM::OnNeedSetAimOfPersecution.Subscribe(
                 [&seen](const InProtoSetAimOfPersecution& r) { seen = PersonTarget(r); });
         },
         "3 4"},
        {"MoveToDestinationRaisesThePosition",
         "moveToDestination",
         "InProtoSetMoveTo",
         {{"destination", {{"personId", 3}, {"position", {{"x", 1}, {"y", 2}, {"z", 3}}}, {"moveSpeed", 2}}}},
         [](S& seen) {
             // The handler is given the position taken out of the record, not the record around
             // it. "3 1 3 2" is person 3, x 1, z 3 and speed 2; y is sent but not written out.
             return RM::OnNeedSetMoveTo.Subscribe([&seen](const ProtoRef<ProtoPersonPosition>& p) {
                 seen =
                     Num(p->personId) + " " + Num(p->position->x) + " " + Num(p->position->z) + " " + Num(p->moveSpeed);
             });
         },
         "3 1 3 2"},
        {"AttackResult",
         "attackResult",
         "InProtoAttackResult",
         {{"personId", 4}, {"message", "m"}, {"color", {{"r", 1}}}},
         [](S& seen) {
             return RM::OnAttackResult.Subscribe([&seen](const InProtoAttackResult& r) {
                 // Of the colour only r is sent. The nested object is present because of it, which
                 // is why it can be dereferenced here.
                 seen = Num(r.personId) + " " + r.message.value_or("") + " " + Num(r.color->r);
             });
         },
         "4 m 1"},
        {"SetDamage",
         "setDamage",
         "InProtoSetDamage",
         {{"aggressorId", 1}, {"targetId", 2}, {"damageType", 3}, {"amount", 4.5}},
         [](S& seen) {
             return RM::OnNeedSetDamage.Subscribe([&seen](const InProtoSetDamage& r) {
                 // Four different numbers, so two fields exchanged in decoding would change the
                 // text.
                 seen = Num(r.aggressorId) + " " + Num(r.targetId) + " " + Num(r.damageType) + " " + Num(r.amount);
             });
         },
         "1 2 3 4.5"},
        {"PlayAttackAnimation",
         "playAttackAnimation",
         "InProtoPlayAttackAnimation",
         {{"personId", 5}, {"attackType", 1}},
         [](S& seen) {
             return RM::OnNeedPlayAttackAnimation.Subscribe(
                 [&seen](const InProtoPlayAttackAnimation& r) { seen = Num(r.personId) + " " + Num(r.attackType); });
         },
         "5 1"},
        {"ApplyHeroAbility",
         "applyHeroAbility",
         "InProtoApplyHeroAbility",
         {{"personId", 6}, {"attackType", 2}},
         [](S& seen) {
             return RM::OnNeedApplyHeroAbility.Subscribe(
                 [&seen](const InProtoApplyHeroAbility& r) { seen = Num(r.personId) + " " + Num(r.attackType); });
         },
         "6 2"},
        {"AddEffect",
         "addEffect",
         "InProtoAddEffect",
         {{"personId", 7}, {"effectId", 8}},
         [](S& seen) {
             return RM::OnNeedAddEffect.Subscribe(
                 [&seen](const InProtoAddEffect& r) { seen = Num(r.personId) + " " + Num(r.effectId); });
         },
         "7 8"},
        {"RemoveEffect",
         "removeEffect",
         "InProtoRemoveEffect",
         {{"personId", 9}, {"effectId", 1}},
         [](S& seen) {
             return RM::OnNeedRemoveEffect.Subscribe(
                 [&seen](const InProtoRemoveEffect& r) { seen = Num(r.personId) + " " + Num(r.effectId); });
         },
         "9 1"},
        {"StartGame",
         "startGame",
         "InProtoStartGame",
         {{"serverTime", "12:00"}},
         [](S& seen) { return RM::OnStartGame.Subscribe([&seen] { seen = "raised"; }); },
         "raised"},
        {"NeedCreatePerson",
         "needCreatePerson",
         "InProtoNeedCreatePersonOnMap",
         {{"personId", 1}, {"personType", 2}, {"spawnPosition", {{"x", 5}}}},
         [](S& seen) {
             return RM::OnNeedCreatePersonOnMap.Subscribe([&seen](const InProtoNeedCreatePersonOnMap& r) {
                 // The spawn position is sent with x alone, which is enough for the nested object
                 // to be there.
                 seen = Num(r.personId) + " " + Num(r.personType) + " " + Num(r.spawnPosition->x);
             });
         },
         "1 2 5"},
        {"NeedDestroyPerson",
         "needDestroyPerson",
         "InProtoNeedDestroyPersonOnMap",
         {{"personId", 2}},
         [](S& seen) {
             return RM::OnNeedDestroyPersonOnMap.Subscribe(
                 [&seen](const InProtoNeedDestroyPersonOnMap& r) { seen = Num(r.personId); });
         },
         "2"},
        {"NeedUpdatePositionsRaisesTheList",
         "needUpdatePositions",
         "InProtoNeedUpdatePositions",
         {{"personPositionList", Json::array({{{"personId", 1}}, {{"personId", 2}}})}},
         [](S& seen) {
             // Subscribers get the list itself without its record. "2 2" is the number of entries
             // followed by the person id of the second one.
             return RM::OnNeedUpdatePositions.Subscribe(
                 [&seen](const RM::PositionList& l) { seen = Num(l->size()) + " " + Num((*l)[1]->personId); });
         },
         "2 2"},
        {"UpdateHealthValue",
         "updateHealthValue",
         "InProtoUpdateHealthValue",
         {{"personId", 1}, {"currentValue", 2}, {"maxValue", 3}},
         [](S& seen) {
             return RM::OnUpdateHealthValue.Subscribe([&seen](const InProtoUpdateHealthValue& r) {
                 seen = Num(r.personId) + " " + Num(r.currentValue) + " " + Num(r.maxValue);
             });
         },
         "1 2 3"},
        {"UpdateManaValue",
         "updateManaValue",
         "InProtoUpdateManaValue",
         {{"personId", 4}, {"currentValue", 5}, {"maxValue", 6}},
         [](S& seen) {
             return RM::OnUpdateManaValue.Subscribe([&seen](const InProtoUpdateManaValue& r) {
                 seen = Num(r.personId) + " " + Num(r.currentValue) + " " + Num(r.maxValue);
             });
         },
         "4 5 6"},
        {"UpdateExperienceValue",
         "updateExperienceValue",
         "InProtoUpdateExperienceValue",
         {{"personId", 7}, {"currentValue", 8}, {"needValue", 9}},
         [](S& seen) {
             return RM::OnUpdateExperienceValue.Subscribe([&seen](const InProtoUpdateExperienceValue& r) {
                 // The upper bound is called needValue in this record, where health and mana have
                 // maxValue. Three different numbers keep the fields apart.
                 seen = Num(r.personId) + " " + Num(r.currentValue) + " " + Num(r.needValue);
             });
         },
         "7 8 9"},
        {"UpdateLevelValue",
         "updateLevelValue",
         "InProtoUpdateLevelValue",
         {{"personId", 1}, {"currentValue", 5}},
         [](S& seen) {
             return RM::OnUpdateLevelValue.Subscribe(
                 [&seen](const InProtoUpdateLevelValue& r) { seen = Num(r.personId) + " " + Num(r.currentValue); });
         },
         "1 5"},
        {"ActivateTrouble",
         "activateTrouble",
         "InProtoActivateTrouble",
         {{"troubleId", "fog"}},
         [](S& seen) { return RM::OnActivateTrouble.Subscribe([&seen](const S& id) { seen = id; }); },
         "fog"},
    };
}

class EachReceivedEventTest : public RequestManagerTest, public ::testing::WithParamInterface<ReceivedCase> {};

TEST_P(EachReceivedEventTest, DecodesChangesStateAndRaisesItsEvent) {
    const ReceivedCase& c = GetParam();
    Connect();
    std::string seen;
    // Subscribed before anything is sent, and held until the test ends, so the event cannot be
    // raised with nobody listening.
    auto subscription = c.listen(seen);
    // Runs once the connection is open and before the server sends, so the request is outstanding
    // when its answer comes in.
    if (c.before) c.before(*requests_);
    if (std::string(c.type).empty()) {
        ASSERT_TRUE(ServerSendsBare(c.name));
    } else {
        ASSERT_TRUE(ServerSends(c.name, c.type, c.record));
    }
    ASSERT_TRUE(StepUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen, c.expected);
}

// Makes one test of each entry of the table; an event added to the table needs no further code
// here.
INSTANTIATE_TEST_SUITE_P(Events, EachReceivedEventTest, ::testing::ValuesIn(Received()),
                         [](const auto& p) { return std::string(p.param.label); });

TEST_F(RequestManagerTest, QuittingDropsWhatIsPending) {
    // The connection is started but not waited for, and no frame is stepped after the requests.
    // They are still pending when the application quits, so the list can only have been emptied by
    // the quit.
    StartOnline();
    requests_->ConfirmOrder("x");
    requests_->EnemyDead(1);
    Runtime().SendApplicationQuit();
    EXPECT_TRUE(RM::PendingRequests().empty());
}

TEST_F(RequestManagerTest, PauseAndResumeQueueTheBackgroundNoticesInOrder) {
    StartOnline();
    Runtime().SendApplicationPause(true);
    // Resuming queues a second notice instead of withdrawing the first, although neither has been
    // sent yet.
    Runtime().SendApplicationPause(false);
    const auto& pending = RM::PendingRequests();
    // Exactly the two from pausing and resuming: the notice that goes with a new connection is not
    // among them, as no connection has opened yet.
    ASSERT_EQ(pending.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pending[i].EmiteName(), "applicationBackgroundActivity");
        EXPECT_EQ(pending[i].Priority(), 1);
        // Gives a null pointer if the queued record is of another type, so it is checked before
        // the state is read.
        const auto* record = pending[i].RecordAs<OutProtoApplicationBackgroundActivity>();
        ASSERT_NE(record, nullptr);
        // The first notice comes from the pause and says true, the second from the resume and says
        // false.
        EXPECT_EQ(record->state, i == 0);
    }
}

TEST_F(RequestManagerTest, ANewRequestLayerSendsWhatTheOldOneQueuedButForgetsItsSubscribers) {
    Connect();
    int raised = 0;
    auto subscription = RM::OnStartGame.Subscribe([&] { ++raised; });
    // Fetched while the old component still exists, because the new one goes on the same object
    // and `requests_` cannot be used once it is destroyed.
    auto& holder = requests_->GetGameObject();
    requests_->ConfirmOrder("kept");
    engine::Destroy(requests_);
    Step();
    // The fixture's pointer is replaced as well, so that it does not go on pointing at the
    // destroyed component.
    requests_ = &holder.AddComponent<RequestManager>();
    const std::size_t before = SentEvents().size();
    ASSERT_TRUE(StepUntilSent(before + 1));
    // The connection stayed open throughout, so the new layer sends the request it took over and
    // no second background notice.
    EXPECT_EQ(NamesFrom(before), std::vector<std::string>{"confirmOrder"});
    int seenByNewcomer = 0;
    auto newcomer = RM::OnStartGame.Subscribe([&] { ++seenByNewcomer; });
    ASSERT_TRUE(Deliver("startGame", "InProtoStartGame", Json::object()));
    EXPECT_EQ(seenByNewcomer, 1);
    // The old subscription is still in scope, yet it is not called. Code that outlives a request
    // layer has to subscribe again to the next one, as the newcomer did.
    EXPECT_EQ(raised, 0);
}

TEST_F(RequestManagerTest, ARequestLayerMadeAfterTheClientBindsItAndSendsWhatIsPending) {
    // Without the request layer, which this test adds itself once the connection is open.
    StartOnline(false);
    ASSERT_TRUE(StepUntil([&] { return NetworkConnection::HostExist(); }));
    // The test has the client connect by a call of its own, once a host is known, since no request
    // layer is there yet.
    ASSERT_TRUE(connection_->InitConnect());
    ASSERT_TRUE(StepUntil([] { return NetworkConnection::ReadyState() == platform::WebSocketState::Open; }));
    // Its "open" goes by with nobody bound.
    ASSERT_TRUE(StepUntil([] { return NetworkConnection::WorkClient()->OpenDispatched(); }));
    // Added to an already open connection whose "open" has been dispatched. The layer cannot wait
    // for that event and has to find the open client by itself.
    requests_ = &connection_->GetGameObject().AddComponent<RequestManager>();
    requests_->ConfirmOrder("late");
    ASSERT_TRUE(StepUntilSent(2));
    // The notice comes first here, unlike in the test with requests queued offline: the request is
    // made after the layer, not before the connection.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"applicationBackgroundActivity", "confirmOrder"}));
    std::string trouble;
    auto subscription = RM::OnActivateTrouble.Subscribe([&](const std::string& id) { trouble = id; });
    // Sending is half of the binding; this shows that the late layer also receives the client's
    // events.
    ASSERT_TRUE(Deliver("activateTrouble", "InProtoActivateTrouble", {{"troubleId", "fog"}}));
    EXPECT_EQ(trouble, "fog");
}

TEST_F(RequestManagerTest, LoggedInNeedsAHeldTokenAndASocketNeitherClosingNorClosed) {
    Connect();
    EXPECT_FALSE(RM::IsLoggedIn());
    // Requests can be made without being logged in: the open connection is enough for this, while
    // IsLoggedIn also asks for a token.
    EXPECT_TRUE(RM::CanDoRequest());
    ActivateWith(1, "t");
    ASSERT_TRUE(RM::HasLoginToken());
    EXPECT_TRUE(RM::IsLoggedIn());
    // No frame is stepped after the close, so the answer has to change with the call itself and
    // not when the connection's end is handled later.
    NetworkConnection::WorkClient()->Close();
    EXPECT_FALSE(RM::IsLoggedIn());
}

}  // namespace
}  // namespace tarnvale
