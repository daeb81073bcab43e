/*
 * Answers social network requests in process from a scripted account, recording what was asked in
 * state_. Init, the logins, graph calls and dialogs hand a closure to Later, and DeliverPending
 * runs it in a frame update. The closures read the account and login when they run, not when the
 * request was made, so a change in between shapes the answer. Configure, SetAccount and
 * SetLoggedIn prepare what they read, while app events are logged without an answer.
 */
#include "platform/services/SocialNetworkSdk.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Settings.h"

namespace tarnvale::platform {

namespace {

constexpr const char* kSocialSdkSettings = "socialNetwork";

// Lets "/me/picture?width=100" find the scripted reply for "/me/picture"; a path without a query
// comes back whole.
std::string SocialSdkPathWithoutQuery(const std::string& path) {
    const std::size_t query = path.find('?');
    return query == std::string::npos ? path : path.substr(0, query);
}

}  // namespace

void SocialNetworkSdk::Configure() {
    const nlohmann::json& root = engine::Settings::Root();
    const auto section = root.find(kSocialSdkSettings);
    if (section == root.end()) return;
    if (!section->is_object()) {
        engine::Log::Error("SocialNetworkSdk: settings \"socialNetwork\" is not an object; no account");
        return;
    }
    // Taken before the account is looked at, so an app id can be set without an account.
    if (const auto appId = section->find("appId"); appId != section->end() && appId->is_string()) {
        state_->appId = appId->get<std::string>();
    }
    const auto entry = section->find("account");
    if (entry == section->end() || entry->is_null()) return;
    if (!entry->is_object()) {
        engine::Log::Error("SocialNetworkSdk: settings \"socialNetwork.account\" is not an object; no account");
        return;
    }
    Account account;
    const std::string userId = entry->value("userId", std::string());
    // An account without a user id counts as none, and any account already held stays.
    if (userId.empty()) return;
    account.userId = userId;
    account.token = entry->value("token", std::string());
    const long long lifetime = entry->value("lifetimeSeconds", 0LL);
    // Zero, a negative number or a missing entry keeps the default of 24 * 60 hours, which is 60
    // days.
    if (lifetime > 0) account.lifetime = std::chrono::seconds(lifetime);
    account.refuses = entry->value("refuses", false);
    account.cancelsRequests = entry->value("cancelsRequests", false);
    if (const auto graph = entry->find("graph"); graph != entry->end() && graph->is_object()) {
        for (auto it = graph->begin(); it != graph->end(); ++it) {
            SocialGraphResult reply;
            if (it->is_object()) {
                // Settings and replies use different JSON types, so the reply is carried over as
                // text.
                reply.resultDictionary = nlohmann::ordered_json::parse(it->dump());
            } else {
                engine::Log::Error("SocialNetworkSdk: graph reply for " + it.key() + " is not an object; left out");
                continue;
            }
            account.graph.insert_or_assign(it.key(), std::move(reply));
        }
    }
    const bool loggedIn = entry->value("loggedIn", false);
    state_->account = std::move(account);
    // Reads the stored account, because the local one has just been moved from.
    if (loggedIn) state_->loggedIn = TokenOf(*state_->account);
}

void SocialNetworkSdk::SetAccount(std::optional<Account> account) {
    state_->account = std::move(account);
    // The token was made for the account being replaced, so the login goes with it.
    state_->loggedIn.reset();
}

// Asking for a login without an account logs out instead, as there is nothing to make a token
// from.
void SocialNetworkSdk::SetLoggedIn(bool loggedIn) {
    if (loggedIn && state_->account) {
        state_->loggedIn = TokenOf(*state_->account);
    } else {
        state_->loggedIn.reset();
    }
}

void SocialNetworkSdk::Init(InitCallback onInitComplete, HideCallback onHideGame) {
    ++state_->initCalls;
    (void)onHideGame;  // the headless game is never hidden
    Later([done = std::move(onInitComplete)] {
        // Set before the callback, so IsInitialized is already true inside it.
        state_->initialized = true;
        if (done) done();
    });
}

void SocialNetworkSdk::LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback done) {
    LogIn(std::move(permissions), std::move(done));
}

void SocialNetworkSdk::LogInWithPublishPermissions(std::vector<std::string> permissions, LoginCallback done) {
    LogIn(std::move(permissions), std::move(done));
}

// Serves both public logins. The permissions are recorded but do not affect the answer.
void SocialNetworkSdk::LogIn(std::vector<std::string> permissions, LoginCallback done) {
    state_->loginPermissions.push_back(std::move(permissions));
    Later([done = std::move(done)] {
        SocialLoginResult result;
        // A refusal leaves an earlier login in place; only the result says cancelled.
        if (!state_->account || state_->account->refuses) {
            result.cancelled = true;
        } else {
            state_->loggedIn = TokenOf(*state_->account);
            result.accessToken = state_->loggedIn;
        }
        if (done) done(result);
    });
}

void SocialNetworkSdk::Api(std::string path, GraphMethod method, GraphCallback done,
                           std::map<std::string, std::string> parameters, std::vector<std::uint8_t> formBytes) {
    // The path is copied here because the closure below takes the original. The log keeps its
    // query, and the method is recorded without affecting the reply, so Get and Post on one path
    // are answered alike.
    state_->graphRequests.push_back({path, method, std::move(parameters), std::move(formBytes)});
    Later([path = std::move(path), done = std::move(done)] {
        SocialGraphResult result;
        if (!state_->loggedIn || !state_->account) {
            result.error = "An active access token must be used to query information about the current user.";
        } else if (const auto found = state_->account->graph.find(SocialSdkPathWithoutQuery(path));
                   found != state_->account->graph.end()) {
            result = found->second;
        } else {
            result.error = "Unsupported get request.";
        }
        if (done) done(result);
    });
}

void SocialNetworkSdk::FeedShare(SocialFeedShare share, DialogCallback done) {
    state_->feedShares.push_back(std::move(share));
    Later([done = std::move(done)] {
        nlohmann::ordered_json result = nlohmann::ordered_json::object();
        if (!state_->loggedIn || (state_->account && state_->account->cancelsRequests)) {
            result["cancelled"] = true;
        } else {
            // User "42" and counter 1 give "42_1". AppRequest draws on the same counter, and a
            // cancelled dialog uses no number.
            result["id"] = state_->loggedIn->userId + "_" + std::to_string(state_->nextRequestId++);
        }
        if (done) done(result);
    });
}

void SocialNetworkSdk::AppRequest(SocialAppRequest request, DialogCallback done) {
    // Copied before the request is moved into the log. An absent list is answered as an empty one.
    const std::vector<std::string> to = request.to.value_or(std::vector<std::string>{});
    state_->appRequests.push_back(std::move(request));
    Later([to, done = std::move(done)] {
        nlohmann::ordered_json result = nlohmann::ordered_json::object();
        if (!state_->loggedIn || (state_->account && state_->account->cancelsRequests)) {
            result["cancelled"] = true;
        } else {
            result["request"] = std::to_string(state_->nextRequestId++);
            result["to"] = to;
        }
        if (done) done(result);
    });
}

void SocialNetworkSdk::LogAppEvent(std::string name, std::optional<float> valueToSum,
                                   nlohmann::ordered_json parameters) {
    state_->appEvents.push_back({std::move(name), valueToSum, std::move(parameters)});
}

// The currency replaces any the caller put in the parameters, and null parameters become an object
// when it is set.
void SocialNetworkSdk::LogPurchase(float amount, std::string currency, nlohmann::ordered_json parameters) {
    // Kept in the same log as the app events, under a name of our own.
    parameters["currency"] = currency;
    state_->appEvents.push_back({"Purchase", amount, std::move(parameters)});
}

// Queues a call and hooks DeliverPending into the frame updates if it is not hooked yet. Without a
// current runtime the call waits, and the next Later made with one adds the hook.
void SocialNetworkSdk::Later(std::function<void()> call) {
    state_->pending.push_back(std::move(call));
    if (!state_->frameSystem.IsHeld() && engine::Runtime::HasCurrent()) {
        state_->frameSystem = engine::Runtime::Current().AddSystem(engine::FrameSlot::Updates, &DeliverPending);
    }
}

void SocialNetworkSdk::DeliverPending() {
    // Only what was waiting when the frame began: a callback that asks again
    // gets its answer in the next frame.
    std::deque<std::function<void()>> due;
    // Swapping empties the queue first, so callbacks can push new calls without disturbing the
    // loop.
    due.swap(state_->pending);
    for (auto& call : due) call();
}

// The lifetime counts from this call, so each new login gets a fresh expiry time.
SocialAccessToken SocialNetworkSdk::TokenOf(const Account& account) {
    return {account.userId, account.token, std::chrono::system_clock::now() + account.lifetime};
}

}  // namespace tarnvale::platform
