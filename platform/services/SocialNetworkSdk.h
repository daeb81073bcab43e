#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Event.h"
#include "platform/engine/Static.h"

namespace tarnvale::platform {

// The access the social network granted: who, the token text and when it ends.
struct SocialAccessToken {
    std::string userId;
    std::string tokenString;
    std::chrono::system_clock::time_point expirationTime{};
};

struct SocialLoginResult {
    std::string error;  // empty when the network reported none
    bool cancelled = false;
    std::optional<SocialAccessToken> accessToken;
};

struct SocialGraphResult {
    std::string error;                                                           // empty on success
    nlohmann::ordered_json resultDictionary = nlohmann::ordered_json::object();  // the reply's document
};

enum class GraphMethod { Get, Post };

// The account the stand-in logs in to, and what it tells about it.
struct SocialAccount {
    std::string userId;
    std::string token;
    std::chrono::seconds lifetime{std::chrono::hours(24 * 60)};
    // Every login is refused as if the player cancelled it.
    bool refuses = false;
    // The profile, picture and scores replies of the graph, keyed by the
    // request path without its query ("/v2.0/me", "/me/picture").
    std::map<std::string, SocialGraphResult> graph;
    // The player closes every request dialog without sending.
    bool cancelsRequests = false;
};

// A feed share as the dialog got it; an empty address was passed as none.
struct SocialFeedShare {
    std::string toId;
    std::optional<std::string> link;
    std::string linkName;
    std::string linkCaption;
    std::string linkDescription;
    std::optional<std::string> pictureLink;
    std::string mediaSource;
};

// An app request in the form it was made: the action forms carry the action
// type and object id; absent lists and numbers stay absent.
struct SocialAppRequest {
    std::string message;
    std::optional<std::string> actionType;
    std::optional<std::string> objectId;
    std::optional<std::vector<std::string>> to;
    std::optional<nlohmann::ordered_json> filters;
    std::optional<std::vector<std::string>> excludeIds;
    std::optional<int> maxRecipients;
    std::string data;
    std::string title;
};

struct SocialAppEvent {
    std::string name;
    std::optional<float> valueToSum;
    nlohmann::ordered_json parameters;
};

struct SocialGraphRequest {
    std::string path;
    GraphMethod method = GraphMethod::Get;
    std::map<std::string, std::string> parameters;
    std::vector<std::uint8_t> formBytes;  // a form's byte field, when one was sent
};

// What the stand-in holds for the run.
struct SocialSdkState {
    bool initialized = false;
    std::string appId;
    std::optional<SocialAccount> account;
    std::optional<SocialAccessToken> loggedIn;
    int activations = 0;
    int initCalls = 0;
    std::vector<std::vector<std::string>> loginPermissions;
    std::vector<SocialGraphRequest> graphRequests;
    std::vector<SocialAppEvent> appEvents;
    std::vector<SocialFeedShare> feedShares;
    std::vector<SocialAppRequest> appRequests;
    int nextRequestId = 1;
    std::deque<std::function<void()>> pending;
    engine::Subscription frameSystem;
};

// The social-network SDK in process: initialisation, login with permission
// sets, the current access, graph requests and the app-event log. Its answers
// are scripted (the "socialNetwork" settings, or a test), and every callback
// reaches the caller on the main thread in a later frame, as the device SDK's
// do. Main thread only.
class SocialNetworkSdk {
public:
    using InitCallback = std::function<void()>;
    using HideCallback = std::function<void(bool shown)>;
    using LoginCallback = std::function<void(const SocialLoginResult&)>;
    using GraphCallback = std::function<void(const SocialGraphResult&)>;
    // A dialog's result dictionary ("cancelled", or "request" with the recipients).
    using DialogCallback = std::function<void(const nlohmann::ordered_json&)>;

    using Account = SocialAccount;
    using AppEvent = SocialAppEvent;
    using GraphRequest = SocialGraphRequest;

    // Reads the "socialNetwork" settings: the account and whether the device
    // is logged in to it from an earlier run. A malformed entry is logged.
    static void Configure();
    static void SetAccount(std::optional<Account> account);
    // As if the device still held a login from an earlier run.
    static void SetLoggedIn(bool loggedIn);

    static void Init(InitCallback onInitComplete, HideCallback onHideGame);
    static bool IsInitialized() { return state_->initialized; }
    static bool IsLoggedIn() { return state_->loggedIn.has_value(); }
    static void ActivateApp() { ++state_->activations; }
    static const std::optional<SocialAccessToken>& CurrentAccessToken() { return state_->loggedIn; }
    static void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback done);
    static void LogInWithPublishPermissions(std::vector<std::string> permissions, LoginCallback done);
    static void LogOut() { state_->loggedIn.reset(); }
    static void Api(std::string path, GraphMethod method, GraphCallback done,
                    std::map<std::string, std::string> parameters = {}, std::vector<std::uint8_t> formBytes = {});
    static void FeedShare(SocialFeedShare share, DialogCallback done);
    static void AppRequest(SocialAppRequest request, DialogCallback done);
    static void LogAppEvent(std::string name, std::optional<float> valueToSum, nlohmann::ordered_json parameters);
    static void LogPurchase(float amount, std::string currency, nlohmann::ordered_json parameters);
    static std::string AppId() { return state_->appId; }

    // What the game asked of the stand-in, for tests and the runner's log.
    static int Activations() { return state_->activations; }
    static int InitCalls() { return state_->initCalls; }
    static const std::vector<std::vector<std::string>>& LoginPermissions() { return state_->loginPermissions; }
    static const std::vector<GraphRequest>& GraphRequests() { return state_->graphRequests; }
    static const std::vector<AppEvent>& AppEvents() { return state_->appEvents; }
    static const std::vector<SocialFeedShare>& FeedShares() { return state_->feedShares; }
    static const std::vector<SocialAppRequest>& AppRequests() { return state_->appRequests; }
    // Callbacks waiting for the next frame.
    static std::size_t Pending() { return state_->pending.size(); }

private:
    static void LogIn(std::vector<std::string> permissions, LoginCallback done);
    static void Later(std::function<void()> call);
    static void DeliverPending();
    static SocialAccessToken TokenOf(const Account& account);

    static inline engine::Static<SocialSdkState> state_{};
};

}  // namespace tarnvale::platform
