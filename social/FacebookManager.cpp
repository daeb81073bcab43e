/*
 * Runs the game's social login on top of the platform SDK and passes app events on to it. Once the
 * SDK is initialised, CheckLoginStatus either takes up a live session or quietly restores the last
 * login; TryLogin and TryLoginForPublish start one for the player. Finished SDK logins end in
 * LoginCompleted, which updates the cached login, switches the profile, tells the server, loads
 * the user's data and notifies listeners. Shared flags keep a second initialisation or login from
 * starting while one is under way. The cached id decides whether a later start tries to restore
 * the login.
 */
#include "social/FacebookManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "net/RequestManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Files.h"
#include "platform/engine/Http.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/Preferences.h"
#include "platform/services/CredentialStore.h"
#include "profile/PlayersManager.h"
#include "social/AnalyticsManager.h"

namespace tarnvale {

// Keys missing from the scene data keep the defaults of Settings.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FacebookManager::Settings, pictureSize, loadFriendsDataLimit,
                                                loadUsersScoreDataLimit)
TARNVALE_REGISTER_COMPONENT(FacebookManager);

namespace {

constexpr const char* kFacebookClass = "FacebookManager";

// The login's outcome for the runner's log: who is current and what the
// server hears; never the token.
void FacebookLogLogin(const char* operation, const std::string& userId, const char* serverEvent) {
    Console::Log(kFacebookClass, operation, "the profile of", userId, "is current;", serverEvent, "queued");
}

using Sdk = platform::SocialNetworkSdk;

// The invariant culture's general date and time, local: "MM/dd/yyyy HH:mm:ss".
std::string FacebookInvariantDate(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    // tm_mon counts from 0 and tm_year from 1900, hence the additions: a tm_mon of 0 is printed as
    // 01, and a tm_year of 100 as 2000.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace

const std::vector<std::string>& FacebookManager::ReadPermissions() {
    static const std::vector<std::string> permissions{"public_profile", "email", "user_friends"};
    return permissions;
}

// Holds the read permissions again plus two more, so a publish login asks for the full set in one
// request.
const std::vector<std::string>& FacebookManager::PublishPermissions() {
    static const std::vector<std::string> permissions{"public_profile", "email", "user_friends", "read_friendlists",
                                                      "publish_actions"};
    return permissions;
}

// ---- component -----------------------------------------------------------------

void FacebookManager::OnCreate() {
    // The flag is shared by all instances, so a component created again later does not repeat the
    // start-up.
    if (appActivated_.Get()) return;
    appActivated_ = true;
    // Here the SDK finished initialising earlier and no callback is to be expected, so the app is
    // activated and the login checked directly.
    if (IsInitialized()) {
        Sdk::ActivateApp();
        (void)CheckLoginStatus();
        return;
    }
    // An Init() call is still running; its callback, Initialized, will do the activation and the
    // login check.
    if (initializationProcessing_.Get()) return;
    initializationProcessing_ = true;
    Sdk::Configure();
    Sdk::Init(&Initialized, &Hided);
}

// The events are static and outlive the component, so their listeners are dropped here to keep
// later events from calling into objects of a scene that is gone. An event added to the class
// needs its own line. The login and initialisation flags are not reset.
void FacebookManager::OnDestroy() {
    OnLoginSuccessful.Clear();
    OnLoginFailed.Clear();
    OnLoginForPublishSuccessful.Clear();
    OnLoginForPublishFailed.Clear();
    OnLoginStatusChanged.Clear();
    OnMyPictureLoadSuccessful.Clear();
    OnMyPictureLoadFailed.Clear();
    OnUserPictureLoadSuccessful.Clear();
    OnUserPictureLoadFailed.Clear();
    OnFriendPictureLoadSuccessful.Clear();
    OnFriendPictureLoadFailed.Clear();
    OnProfileLoadSuccessful.Clear();
    OnProfileLoadFailed.Clear();
    OnMyLocationLoadSuccessful.Clear();
    OnMyLocationLoadFailed.Clear();
    OnScoresLoadSuccessful.Clear();
    OnScoresLoadFailed.Clear();
    OnAppRequestSended.Clear();
    OnAppRequestCanceled.Clear();
    OnScreenshotLoadSuccessful.Clear();
    OnScreenshotLoadFailed.Clear();
    OnPermissionsStatesLoadSuccessful.Clear();
    OnPermissionsStatesLoadFailed.Clear();
}

// ---- login ------------------------------------------------------------------

void FacebookManager::Init() {
    // Does nothing when initialisation is done or running, so it may be called repeatedly, before
    // or after the component exists.
    if (IsInitialized() || initializationProcessing_.Get()) return;
    initializationProcessing_ = true;
    Sdk::Configure();
    Sdk::Init(&Initialized, &Hided);
}

void FacebookManager::Initialized() {
    // The SDK calls this when initialisation ends. The start event is logged before the login
    // check, so it comes ahead of whatever that check sets off.
    initializationProcessing_ = false;
    Sdk::ActivateApp();
    AnalyticsManager::LogEvent("Start application", nlohmann::ordered_json(), AnalyticsPlugins::Both);
    (void)CheckLoginStatus();
}

void FacebookManager::Hided(bool shown) {
    Console::DebugLog(kFacebookClass, "Hided()", "Application", shown ? "showed" : "hided");
}

// Returns true only if a user is logged in right now. False can also mean that a restore has just
// been started; its outcome arrives later through LoginCompleted and the login events.
bool FacebookManager::CheckLoginStatus() {
    if (!IsInitialized()) return false;
    if (IsLoggedIn()) {
        loginProcessing_ = false;
        // A copy is taken, so the id and the token stay valid through the calls below. The
        // dereference relies on IsLoggedIn() having just returned true.
        const platform::SocialAccessToken token = *Sdk::CurrentAccessToken();
        // The user id becomes part of a profile's file name, so an id that is no plain file name
        // is refused before InitializeByFbId sees it. The session is ended as well, or the next
        // check would meet the same id again.
        if (!engine::Files::IsPlainFileName(token.userId)) {
            Console::Error(kFacebookClass, "CheckLoginStatus()", "refused user id", token.userId,
                           "(not a plain file name); logged out");
            Sdk::LogOut();
            ActionExtension::SafeInvoke(OnLoginStatusChanged);
            return false;
        }
        // The profile is switched before the server, the loading and the listeners get their turn,
        // so a listener that looks at the current profile finds this user's.
        PlayersManager::InitializeByFbId(token.userId, true);
        if (RequestManager* requests = RequestManager::Instance()) {
            requests->HideLoginViaFacebook(token.userId, token.tokenString);
        }
        FacebookLogLogin("CheckLoginStatus()", token.userId, "hideLoginViaFacebook");
        LoadData();
        ActionExtension::SafeInvoke(OnLoginSuccessful, token.userId);
        ActionExtension::SafeInvoke(OnLoginStatusChanged);
        return true;
    }
    // A restore needs a cached id from an earlier login and no other login under way. After a
    // logout the id is gone, so the player is not logged in again unasked.
    if (loginProcessing_.Get() || !IsLoginedBefor()) return false;
    loginProcessing_ = true;
    // Repeats the kind of login that was used last, so a restore after a publish login asks for
    // the publish permissions again.
    if (IsLastLoginWithPublishPermission()) {
        Sdk::LogInWithPublishPermissions(PublishPermissions(), [](const platform::SocialLoginResult& result) {
            LoginCompleted(LoginKind::HidePublish, result);
        });
    } else {
        Sdk::LogInWithReadPermissions(ReadPermissions(), [](const platform::SocialLoginResult& result) {
            LoginCompleted(LoginKind::HideRead, result);
        });
    }
    Console::DebugLog(kFacebookClass, "CheckLoginStatus()", "Restore login hide start");
    return false;
}

// True means that the user is logged in already or that a login was started, not that it
// succeeded; success or failure is told by the events. For a user already logged in, those events
// fire before this returns.
bool FacebookManager::TryLogin(std::string_view place) {
    // Kept because LoginCompleted runs later, without this argument, and needs the place for its
    // analytics event.
    loginPlace_ = std::string(place);
    if (!IsInitialized()) return false;
    if (IsLoggedIn()) {
        AlreadyLoginDone();
        return true;
    }
    // A hidden restore sets the same flag, so a login requested while one is pending returns
    // false.
    if (loginProcessing_.Get()) return false;
    loginProcessing_ = true;
    Sdk::LogInWithReadPermissions(
        ReadPermissions(), [](const platform::SocialLoginResult& result) { LoginCompleted(LoginKind::Read, result); });
    Console::DebugLog(kFacebookClass, "TryLogin()", "Start login");
    return true;
}

bool FacebookManager::TryLoginForPublish() {
    if (!IsInitialized()) return false;
    if (IsLoggedIn()) {
        AlreadyLoginForPublishDone();
        return true;
    }
    if (loginProcessing_.Get()) return false;
    loginProcessing_ = true;
    Sdk::LogInWithPublishPermissions(PublishPermissions(), [](const platform::SocialLoginResult& result) {
        LoginCompleted(LoginKind::Publish, result);
    });
    Console::DebugLog(kFacebookClass, "TryLoginForPublish()", "Start login for publish");
    return true;
}

// Must be called with a user logged in, since the token is dereferenced unchecked. It repeats the
// steps of a successful login but leaves the cached login alone and sends no analytics event.
void FacebookManager::AlreadyLoginDone() {
    const platform::SocialAccessToken token = *Sdk::CurrentAccessToken();
    PlayersManager::InitializeByFbId(token.userId, false);
    if (RequestManager* requests = RequestManager::Instance())
        requests->LoginViaFacebook(token.userId, token.tokenString);
    FacebookLogLogin("AlreadyLoginDone()", token.userId, "loginViaFacebook");
    LoadData();
    // The stored kind of the last login picks the event, not the method that was called:
    // TryLoginForPublish after a read login raises OnLoginSuccessful.
    if (IsLastLoginWithPublishPermission()) {
        ActionExtension::SafeInvoke(OnLoginForPublishSuccessful, token.userId);
    } else {
        ActionExtension::SafeInvoke(OnLoginSuccessful, token.userId);
    }
    ActionExtension::SafeInvoke(OnLoginStatusChanged);
}

void FacebookManager::AlreadyLoginForPublishDone() { AlreadyLoginDone(); }

void FacebookManager::LoginCompleted(LoginKind kind, const platform::SocialLoginResult& result) {
    // Both tables are indexed by the numeric value of LoginKind, so their order has to follow the
    // enum, and a new kind needs an entry in each.
    static constexpr const char* kOperations[] = {"LoginDone()", "HideLoginDone()", "LoginForPublishDone()",
                                                  "HideLoginForPublishDone()"};
    static constexpr const char* kFailures[] = {"Login failed", "Hide login failed", "Login for publish failed",
                                                "Hide login for publish failed"};
    const auto index = static_cast<std::size_t>(kind);
    const bool publish = kind == LoginKind::Publish || kind == LoginKind::HidePublish;
    const bool hidden = kind == LoginKind::HideRead || kind == LoginKind::HidePublish;
    if (!result.error.empty()) Console::DebugLog(kFacebookClass, kOperations[index], "Error:", result.error);
    // Cleared before the listeners run, so that one of them can start another login straight away.
    loginProcessing_ = false;

    std::optional<platform::SocialAccessToken> token;
    // The SDK's state decides about success; result.error is merely logged above. The token of
    // this result is preferred, and the SDK's current one fills in when the result carries none.
    if (IsLoggedIn()) token = result.accessToken ? result.accessToken : Sdk::CurrentAccessToken();
    // The id names the profile file: one that cannot is no login at all.
    if (token && !engine::Files::IsPlainFileName(token->userId)) {
        Console::Error(kFacebookClass, kOperations[index], "refused user id", token->userId,
                       "(not a plain file name); logged out");
        Sdk::LogOut();
        // With the token emptied, the rest of the method takes the failure path, so a refused id
        // raises the failed event and is reported as a failed login.
        token.reset();
    }
    if (token) {
        UpdateLastLoginData(token->userId, token->tokenString, token->expirationTime, publish);
        PlayersManager::InitializeByFbId(token->userId, false);
        if (RequestManager* requests = RequestManager::Instance()) {
            // The server hears of a restore by a different request than of a login the player
            // asked for. For HidePublish, hidden and publish are both true: HideLoginViaFacebook
            // is sent, and OnLoginForPublishSuccessful is raised.
            if (hidden) {
                requests->HideLoginViaFacebook(token->userId, token->tokenString);
            } else {
                requests->LoginViaFacebook(token->userId, token->tokenString);
            }
        }
        FacebookLogLogin(kOperations[index], token->userId, hidden ? "hideLoginViaFacebook" : "loginViaFacebook");
        LoadData();
        ActionExtension::SafeInvoke(publish ? OnLoginForPublishSuccessful : OnLoginSuccessful, token->userId);
    } else {
        Console::DebugLog(kFacebookClass, kOperations[index], kFailures[index]);
        ActionExtension::SafeInvoke(publish ? OnLoginForPublishFailed : OnLoginFailed);
    }
    // Only the read login started by TryLogin is reported, because that is the method that records
    // a place. Restores and publish logins send no such event.
    if (kind == LoginKind::Read) SendEvent(loginPlace_.Get(), LOGIN_STATE, token ? RESULT_SUCCESSFUL : RESULT_FAILED);
    // Raised after failures too, so listeners should ask for the current state instead of assuming
    // a login.
    ActionExtension::SafeInvoke(OnLoginStatusChanged);
}

void FacebookManager::LoadData() {
    Console::DebugLog(kFacebookClass, "LoggedIn()", "Login successful for user", MyUserId().value_or(""));
    LoadProfile();
    LoadMyPicture();
    LoadScores();
}

bool FacebookManager::TryLogout(std::string_view place) {
    // The cached login is dropped even if nobody is logged in and false is returned, so a later
    // start has nothing to restore.
    ResetLastLoginData();
    if (!IsInitialized() || !IsLoggedIn()) return false;
    // Read before Sdk::LogOut(), because MyUserId() is empty once the session has ended.
    const std::string userId = MyUserId().value_or("");
    Console::DebugLog(kFacebookClass, "Logout()", "Logout user", userId);
    // The profile is sent while it is still the current one and the session still stands;
    // InitializeByDefault below replaces it.
    if (PlayersManager* players = PlayersManager::ExistingInstance()) players->SendProfile();
    if (RequestManager* requests = RequestManager::Instance()) requests->LogoutViaFacebook(userId);
    Sdk::LogOut();
    SendEvent(std::string(place), LOGOUT_STATE, RESULT_SUCCESSFUL);
    PlayersManager::InitializeByDefault();
    ActionExtension::SafeInvoke(OnLoginStatusChanged);
    return true;
}

// Ends the session as TryLogout does, but sends neither the profile nor an analytics event, and
// does not switch to the default profile.
bool FacebookManager::HideLogout() {
    ResetLastLoginData();
    if (!IsInitialized() || !IsLoggedIn()) return false;
    const std::string userId = MyUserId().value_or("");
    Console::DebugLog(kFacebookClass, "HideLogout()", "Logout user", userId);
    if (RequestManager* requests = RequestManager::Instance()) requests->LogoutViaFacebook(userId);
    Sdk::LogOut();
    ActionExtension::SafeInvoke(OnLoginStatusChanged);
    return true;
}

bool FacebookManager::IsLastLoginWithPublishPermission() {
    return engine::StoredPreferences::GetInt(kLastLoginWithPublishPermission, 0) > 0;
}

// The presence of the cached id is the mark of an earlier login; its value is not looked at.
bool FacebookManager::IsLoginedBefor() { return engine::StoredPreferences::HasKey(kCachedLoginId); }

std::optional<std::string> FacebookManager::MyUserId() {
    if (!IsLoggedIn()) return std::nullopt;
    return Sdk::CurrentAccessToken()->userId;
}

void FacebookManager::UpdateLastLoginData(const std::string& fbId, const std::string& token,
                                          std::chrono::system_clock::time_point tokenExpiresAt, bool loginForPublish) {
    engine::StoredPreferences::SetString(kCachedLoginId, fbId);
    // The token goes to the credential store and not into the preferences with the other values,
    // so ResetLastLoginData has to clear both places.
    platform::CredentialStore::Set(kCachedLoginToken, token);
    engine::StoredPreferences::SetString(kCachedLoginTokenExpiresAt, FacebookInvariantDate(tokenExpiresAt));
    engine::StoredPreferences::SetInt(kLastLoginWithPublishPermission, loginForPublish ? 1 : 0);
    // A failed save is logged and the login goes on; the cost is that the next start may not find
    // the cached login.
    if (!engine::StoredPreferences::Save()) {
        Console::Error(kFacebookClass, "UpdateLastLoginData()", "the login cache could not be saved");
    }
}

void FacebookManager::ResetLastLoginData() {
    engine::StoredPreferences::DeleteKey(kCachedLoginId);
    platform::CredentialStore::Delete(kCachedLoginToken);
    engine::StoredPreferences::DeleteKey(kCachedLoginTokenExpiresAt);
    if (!engine::StoredPreferences::Save()) {
        Console::Error(kFacebookClass, "ResetLastLoginData()", "the login cache could not be saved");
    }
}

void FacebookManager::SendEvent(const std::string& place, const std::string& state, const std::string& result) {
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    properties["state"] = state;
    properties["place"] = place;
    properties["result"] = result;
    Console::Log(kFacebookClass, "SendEvent()", EVENT_NAME, properties.dump());
    // With no channel installed, the social half of this event comes back to LogEvent below, which
    // hands it to the SDK.
    AnalyticsManager::LogEvent(EVENT_NAME, properties, AnalyticsPlugins::Both);
}

// ---- app events ------------------------------------------------------------------

void FacebookManager::LogEvent(const std::string& name, std::optional<float> valueToSum, const Dictionary& parameters) {
    // Events that arrive before the SDK is initialised are dropped, not queued. LogPurchase
    // follows the same rule.
    if (!IsInitialized()) return;
    Sdk::LogAppEvent(name, valueToSum, parameters);
}

void FacebookManager::LogPurchase(float amount, const std::string& currency, const Dictionary& parameters) {
    if (!IsInitialized()) return;
    Sdk::LogPurchase(amount, currency, parameters);
}

}  // namespace tarnvale
