#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Static.h"
#include "platform/engine/Texture.h"
#include "platform/services/SocialNetworkSdk.h"

namespace tarnvale {

// The game's way into the social network: the SDK's initialisation, login
// with the read or publish permissions, the login restored at start-up, the
// login cache, logout, and what the graph tells of the player (profile,
// location, pictures, scores). Its state is class-level and outlives scene
// switches: each scene that holds a manager only lends its settings and its
// routines. The access token stays with the credential store; no log line
// ever carries it.
class FacebookManager final : public SingletonComponent<FacebookManager> {
public:
    using Dictionary = nlohmann::ordered_json;
    using Texture = engine::TextureHandle;
    using GraphCallback = platform::SocialNetworkSdk::GraphCallback;

    struct Settings {
        engine::Vector2 pictureSize{128, 128};
        int loadFriendsDataLimit = 100;
        int loadUsersScoreDataLimit = 20;
    };

    static constexpr const char* LOGIN_STATE = "Login";
    static constexpr const char* LOGOUT_STATE = "Logout";
    static constexpr const char* RESULT_SUCCESSFUL = "Successful";
    static constexpr const char* RESULT_FAILED = "Failed";
    static constexpr const char* EVENT_NAME = "Login to FaceBook";

    // The login cache's keys: preferences, and the credential store for the token.
    static constexpr const char* kCachedLoginId = "cachedLoginId";
    static constexpr const char* kCachedLoginToken = "cachedLoginToken";
    static constexpr const char* kCachedLoginTokenExpiresAt = "cachedLoginTokenExpiresAt";
    static constexpr const char* kLastLoginWithPublishPermission = "lastLoginWithPublishPermission";
    // The own picture is asked again after a failed download, this many times in all.
    static constexpr int kMyPictureAttempts = 3;

    static const std::vector<std::string>& ReadPermissions();
    static const std::vector<std::string>& PublishPermissions();

    // ---- the 23 class-level events (cleared when a manager is destroyed) ----
    static inline engine::StaticEvent<void(const std::string&)> OnLoginSuccessful;
    static inline engine::StaticEvent<void()> OnLoginFailed;
    static inline engine::StaticEvent<void(const std::string&)> OnLoginForPublishSuccessful;
    static inline engine::StaticEvent<void()> OnLoginForPublishFailed;
    static inline engine::StaticEvent<void()> OnLoginStatusChanged;
    static inline engine::StaticEvent<void(const Texture&)> OnMyPictureLoadSuccessful;
    static inline engine::StaticEvent<void(const std::string&)> OnMyPictureLoadFailed;
    static inline engine::StaticEvent<void(const std::string&, const Texture&)> OnUserPictureLoadSuccessful;
    static inline engine::StaticEvent<void(const std::string&, const std::string&)> OnUserPictureLoadFailed;
    static inline engine::StaticEvent<void(const std::string&, const Texture&)> OnFriendPictureLoadSuccessful;
    static inline engine::StaticEvent<void(const std::string&)> OnFriendPictureLoadFailed;
    static inline engine::StaticEvent<void(const Dictionary&)> OnProfileLoadSuccessful;
    static inline engine::StaticEvent<void(const std::string&)> OnProfileLoadFailed;
    static inline engine::StaticEvent<void(const Dictionary&)> OnMyLocationLoadSuccessful;
    static inline engine::StaticEvent<void(const std::string&)> OnMyLocationLoadFailed;
    static inline engine::StaticEvent<void(const Dictionary&)> OnScoresLoadSuccessful;
    static inline engine::StaticEvent<void(const std::string&)> OnScoresLoadFailed;
    static inline engine::StaticEvent<void(const std::string&)> OnAppRequestSended;
    static inline engine::StaticEvent<void(const std::string&)> OnAppRequestCanceled;
    static inline engine::StaticEvent<void()> OnScreenshotLoadSuccessful;
    static inline engine::StaticEvent<void(const std::string&)> OnScreenshotLoadFailed;
    static inline engine::StaticEvent<void()> OnPermissionsStatesLoadSuccessful;
    static inline engine::StaticEvent<void(const std::string&)> OnPermissionsStatesLoadFailed;

    // ---- login ------------------------------------------------------------
    static void Init();
    [[nodiscard]] static bool TryLogin(std::string_view place);
    [[nodiscard]] static bool TryLoginForPublish();
    [[nodiscard]] static bool TryLogout(std::string_view place);
    // Logout for the profile store, which has already gone back to the device profile.
    [[nodiscard]] static bool HideLogout();
    [[nodiscard]] static bool CheckLoginStatus();

    static bool IsInitialized() { return platform::SocialNetworkSdk::IsInitialized(); }
    static bool IsLoggedIn() { return platform::SocialNetworkSdk::IsLoggedIn(); }
    static bool IsLoginProcessing() { return loginProcessing_.Get(); }
    static bool IsLastLoginWithPublishPermission();
    static bool IsLoginedBefor();
    static std::optional<std::string> MyUserId();
    // Where the last interactive read login was asked for.
    static const std::string& LastPlace() { return loginPlace_.Get(); }

    // ---- graph --------------------------------------------------------------
    static void LoadProfile();
    static void LoadMyLocation();
    static void LoadMyPicture();
    static void LoadUserPicture(const std::string& userId);
    static void LoadFriendPicture(const std::string& friendId);
    static void LoadPictureURL(const std::string& url, std::function<void(const Texture&)> callback);
    static void LoadScores();
    static void PostProgress();
    static void SendMyScore(int score, GraphCallback callback);
    static void GetPermissions();
    static void TakeScreenshotAndPublish();
    using DialogCallback = platform::SocialNetworkSdk::DialogCallback;
    // Texts by key ("toId", "link", "linkName", "linkCaption", "linkDescription",
    // "pictureLink", "mediaSource"); a missing key is an empty text.
    static void CustomFeed(const std::map<std::string, std::string>& data, DialogCallback callback);
    // "message" is required; "actionType" with "objectId" makes an action request.
    // Without a callback the result raises OnAppRequestSended or OnAppRequestCanceled
    // with the data's "requestId".
    static void CustomAppRequest(const Dictionary& data, DialogCallback callback);
    static void CustomGETRequestAPI(const std::string& path, GraphCallback callback,
                                    std::map<std::string, std::string> data = {});
    static void CustomPOSTRequestAPI(const std::string& path, GraphCallback callback,
                                     std::map<std::string, std::string> data = {});
    static void LogEvent(const std::string& name, std::optional<float> valueToSum, const Dictionary& parameters);
    static void LogPurchase(float amount, const std::string& currency, const Dictionary& parameters);

    static std::string UserProfileURL(const std::string& userId);
    static std::string LocationURL(const std::string& locationId);
    static std::string UserPictureURL(const std::string& userId);
    static std::string ScoresURL();
    // "Screenshot_M-d-yyyy hh_mm_ss.png" of a local date and time.
    static std::string ScreenshotFileName(std::chrono::system_clock::time_point when);

    // ---- what the graph told -------------------------------------------------
    static const std::optional<Dictionary>& Profile() { return profile_.Get(); }
    static bool IsProfileLoaded() { return profile_->has_value(); }
    static bool CanGetLocationData();
    static std::string MyUserFirstName() { return ProfileText("first_name"); }
    static std::string MyUserLastName() { return ProfileText("last_name"); }
    static std::string MyGender() { return ProfileText("gender"); }
    static std::string MyBirthday() { return ProfileText("birthday"); }
    static std::string MyEmail() { return ProfileText("email"); }
    static std::string MyLocale() { return ProfileText("locale"); }
    static std::string MyLocationCity() { return ProfileText("city"); }
    static std::string MyLocationCountry() { return ProfileText("country"); }
    static std::vector<std::string> MyFriends() { return ProfileIds("friends"); }
    static std::vector<std::string> MyInvitableFriends() { return ProfileIds("invitable_friends"); }
    static const Texture& MyLoadedPicture() { return myPicture_.Get(); }
    static bool IsMyPictureLoaded() { return myPicture_.Get() != nullptr; }
    static const std::map<std::string, Texture>& UserLoadedPictures() { return userPictures_.Get(); }
    static Texture GetLoadedPicture(const std::string& userId);
    static const std::optional<Dictionary>& Scores() { return scores_.Get(); }
    static bool IsScoresLoaded() { return scores_->has_value(); }
    static const std::vector<std::string>& PictureRequestPool() { return loadPictureGETRequestPool_.Get(); }

    void Configure(const Settings& settings) { settings_ = settings; }
    const Settings& GetSettings() const { return settings_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    enum class LoginKind { Read, HideRead, Publish, HidePublish };

    static void Initialized();
    static void Hided(bool shown);
    static void AlreadyLoginDone();
    static void AlreadyLoginForPublishDone();
    static void LoginCompleted(LoginKind kind, const platform::SocialLoginResult& result);
    static void LoadData();
    static void UpdateLastLoginData(const std::string& fbId, const std::string& token,
                                    std::chrono::system_clock::time_point tokenExpiresAt, bool loginForPublish);
    static void ResetLastLoginData();
    static void SendEvent(const std::string& place, const std::string& state, const std::string& result);

    static void ProfileDataLoaded(const platform::SocialGraphResult& result);
    static void MyLocationDataLoaded(const platform::SocialGraphResult& result);
    static void MyPictureDataLoaded(const platform::SocialGraphResult& result, int attempt);
    static void MyPictureLoaded(const Texture& texture, int attempt);
    static void RequestMyPicture(int attempt);
    static void ScoresDataLoaded(const platform::SocialGraphResult& result);
    static void ScreenshotLoaded(const platform::SocialGraphResult& result);
    static void RemoveFromPool(const std::string& userId);
    static bool InPool(const std::string& userId);
    static std::string ProfileText(const char* key);
    static std::vector<std::string> ProfileIds(const char* key);
    static const Settings& CurrentSettings();

    engine::Routine LoadPictureEnumerator(std::string url, std::function<void(const Texture&)> callback);
    engine::Routine TakeScreenshot();

    Settings settings_;

    static inline engine::Static<bool> initializationProcessing_{false};
    static inline engine::Static<bool> loginProcessing_{false};
    static inline engine::Static<bool> screenshotProcessing_{false};
    static inline engine::Static<bool> appActivated_{false};
    static inline engine::Static<std::string> loginPlace_{};
    static inline engine::Static<std::optional<Dictionary>> profile_{};
    static inline engine::Static<Texture> myPicture_{};
    static inline engine::Static<std::map<std::string, Texture>> userPictures_{};
    static inline engine::Static<std::vector<std::string>> loadPictureGETRequestPool_{};
    static inline engine::Static<std::optional<Dictionary>> scores_{};
};

}  // namespace tarnvale
