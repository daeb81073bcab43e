// The social manager's graph side: the request paths, the profile and
// location replies, pictures, scores, the screenshot and the dialogs. Kept
// apart from the login so neither file is slow to build.
#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/Files.h"
#include "platform/engine/Http.h"
#include "platform/engine/Preferences.h"
#include "profile/PlayersManager.h"
#include "social/FacebookManager.h"

namespace tarnvale {

namespace {

constexpr const char* kFacebookGraphLog = "FacebookManager";
// A picture is a few hundred KiB; anything far larger is not one.
constexpr std::size_t kFacebookPictureMaxBytes = 4 * 1024 * 1024;

using GraphSdk = platform::SocialNetworkSdk;

std::string FacebookTrim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The text of a reply value: a string as it stands, anything else as JSON.
std::string FacebookText(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

// The whole number of a score: a number, or the text the player's own entry holds.
std::optional<long long> FacebookScoreValue(const nlohmann::ordered_json& score) {
    if (score.is_number_integer()) return score.get<long long>();
    if (score.is_number_float()) return static_cast<long long>(score.get<double>());
    if (score.is_string()) {
        const std::string text = score.get<std::string>();
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) return value;
    }
    return std::nullopt;
}

}  // namespace

// ---- graph paths -----------------------------------------------------------------

const FacebookManager::Settings& FacebookManager::CurrentSettings() {
    static const Settings defaults;
    if (const FacebookManager* manager = ExistingInstance()) return manager->settings_;
    return defaults;
}

std::string FacebookManager::UserProfileURL(const std::string& userId) {
    const Settings& settings = CurrentSettings();
    const int width = std::max(64, static_cast<int>(settings.pictureSize.x));
    const int height = std::max(64, static_cast<int>(settings.pictureSize.y));
    return "/v2.0/" + userId + "?fields=id,first_name,last_name,gender,birthday,email,hometown,location,locale," +
           "friends.limit(" + std::to_string(std::max(1, settings.loadFriendsDataLimit)) +
           ").fields(first_name,last_name,gender,id,picture.width(" + std::to_string(width) + ").height(" +
           std::to_string(height) + "))";
}

std::string FacebookManager::LocationURL(const std::string& locationId) {
    return "/v2.0/" + locationId + "?fields=location";
}

std::string FacebookManager::UserPictureURL(const std::string& userId) {
    const Settings& settings = CurrentSettings();
    return "/" + userId + "/picture?g&width=" + std::to_string(static_cast<int>(settings.pictureSize.x)) +
           "&height=" + std::to_string(static_cast<int>(settings.pictureSize.y)) + "&redirect=false";
}

std::string FacebookManager::ScoresURL() {
    return "/app/scores?fields=score,user.limit(" + std::to_string(CurrentSettings().loadUsersScoreDataLimit) + ")";
}

std::string FacebookManager::ScreenshotFileName(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[64];
    std::snprintf(text, sizeof text, "Screenshot_%d-%d-%04d %02d_%02d_%02d.png", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour12, local.tm_min, local.tm_sec);
    return text;
}

void FacebookManager::CustomGETRequestAPI(const std::string& path, GraphCallback callback,
                                          std::map<std::string, std::string> data) {
    GraphSdk::Api(path, platform::GraphMethod::Get, std::move(callback), std::move(data));
}

void FacebookManager::CustomPOSTRequestAPI(const std::string& path, GraphCallback callback,
                                           std::map<std::string, std::string> data) {
    GraphSdk::Api(path, platform::GraphMethod::Post, std::move(callback), std::move(data));
}

// ---- profile and location -----------------------------------------------------------

void FacebookManager::LoadProfile() {
    if (!IsLoggedIn()) return;
    CustomGETRequestAPI(UserProfileURL("me"), &ProfileDataLoaded);
    Console::DebugLog(kFacebookGraphLog, "LoadProfile()", "Get user profile request for", MyUserId().value_or(""));
}

void FacebookManager::ProfileDataLoaded(const platform::SocialGraphResult& result) {
    if (!result.error.empty()) {
        Console::DebugError(kFacebookGraphLog, "ProfileDataLoaded( result )", "Error:", result.error);
        ActionExtension::SafeInvoke(OnProfileLoadFailed, result.error);
        return;
    }
    const nlohmann::ordered_json& reply = result.resultDictionary;
    if (!reply.is_object()) {
        const std::string error = "the profile reply is not an object";
        Console::Error(kFacebookGraphLog, "ProfileDataLoaded( result )", error);
        ActionExtension::SafeInvoke(OnProfileLoadFailed, error);
        return;
    }
    // The lists and objects read below must have their shape, or the reply is refused whole.
    for (const char* key : {"hometown", "location", "friends", "invitable_friends"}) {
        const auto found = reply.find(key);
        if (found == reply.end()) continue;
        const bool idShaped = std::string_view(key) == "hometown" || std::string_view(key) == "location";
        const bool fine = found->is_object() &&
                          (idShaped ? found->contains("id") : found->contains("data") && (*found)["data"].is_array());
        if (!fine) {
            const std::string error =
                std::string("the profile reply's \"") + key + "\" lacks its " + (idShaped ? "\"id\"" : "\"data\" list");
            Console::Error(kFacebookGraphLog, "ProfileDataLoaded( result )", error, "; the stored profile stays");
            ActionExtension::SafeInvoke(OnProfileLoadFailed, error);
            return;
        }
    }
    Dictionary profile = Dictionary::object();
    if (reply.contains("first_name")) profile["first_name"] = FacebookTrim(FacebookText(reply["first_name"]));
    if (reply.contains("last_name")) profile["last_name"] = FacebookTrim(FacebookText(reply["last_name"]));
    for (const char* key : {"gender", "birthday", "email"}) {
        if (reply.contains(key)) profile[key] = reply[key];
    }
    if (reply.contains("hometown")) profile["hometownId"] = FacebookText(reply["hometown"]["id"]);
    if (reply.contains("location")) profile["locationId"] = FacebookText(reply["location"]["id"]);
    if (reply.contains("locale")) profile["locale"] = reply["locale"];
    if (reply.contains("invitable_friends")) profile["invitable_friends"] = reply["invitable_friends"]["data"];
    if (reply.contains("friends")) profile["friends"] = reply["friends"]["data"];
    profile_ = std::optional<Dictionary>(std::move(profile));
    // E-mail and birthday are the player's own business: not in the log.
    Console::DebugLog(kFacebookGraphLog, "ProfileDataLoaded( result )", "Profile loaded for", MyUserFirstName(),
                      MyUserLastName(), MyGender(), ProfileText("hometownId"), ProfileText("locationId"), MyLocale());
    Console::Log(kFacebookGraphLog, "ProfileDataLoaded( result )", "profile loaded");
    ActionExtension::SafeInvoke(OnProfileLoadSuccessful, **profile_);
    LoadMyLocation();
}

bool FacebookManager::CanGetLocationData() { return IsProfileLoaded() && (*profile_)->contains("locationId"); }

void FacebookManager::LoadMyLocation() {
    if (!IsLoggedIn() || !CanGetLocationData()) return;
    CustomGETRequestAPI(LocationURL(ProfileText("locationId")), &MyLocationDataLoaded);
    Console::DebugLog(kFacebookGraphLog, "LoadMyLocation()", "Get user location request for", MyUserId().value_or(""));
}

void FacebookManager::MyLocationDataLoaded(const platform::SocialGraphResult& result) {
    if (!result.error.empty()) {
        Console::DebugError(kFacebookGraphLog, "MyLocationDataLoaded( result )", "Error:", result.error);
        ActionExtension::SafeInvoke(OnMyLocationLoadFailed, result.error);
        return;
    }
    const auto location = result.resultDictionary.find("location");
    if (location == result.resultDictionary.end() || !location->is_object() || !profile_->has_value()) {
        const std::string error = "the location reply holds no \"location\" object";
        Console::Error(kFacebookGraphLog, "MyLocationDataLoaded( result )", error, "; the stored location stays");
        ActionExtension::SafeInvoke(OnMyLocationLoadFailed, error);
        return;
    }
    Dictionary& profile = **profile_;
    if (location->contains("city")) profile["city"] = FacebookTrim(FacebookText((*location)["city"]));
    if (location->contains("country")) {
        const std::string country = FacebookTrim(FacebookText((*location)["country"]));
        profile["country"] = country;
        if (PlayersManager::IsInitialized()) PlayersManager::SetLocationCountry(country);
    }
    Console::DebugLog(kFacebookGraphLog, "MyLocationDataLoaded( result )", "Location loaded", MyLocationCity(),
                      MyLocationCountry());
    ActionExtension::SafeInvoke(OnMyLocationLoadSuccessful, profile);
}

std::string FacebookManager::ProfileText(const char* key) {
    if (!profile_->has_value()) return {};
    const auto found = (*profile_)->find(key);
    if (found == (*profile_)->end()) return {};
    return FacebookText(*found);
}

std::vector<std::string> FacebookManager::ProfileIds(const char* key) {
    std::vector<std::string> ids;
    if (!profile_->has_value()) return ids;
    const auto list = (*profile_)->find(key);
    if (list == (*profile_)->end() || !list->is_array()) return ids;
    for (const auto& entry : *list) {
        if (!entry.is_object() || !entry.contains("id")) continue;
        std::string id = FacebookText(entry["id"]);
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
    }
    return ids;
}

// ---- pictures ---------------------------------------------------------------------

bool FacebookManager::InPool(const std::string& userId) {
    const auto& pool = loadPictureGETRequestPool_.Get();
    return std::find(pool.begin(), pool.end(), userId) != pool.end();
}

void FacebookManager::RemoveFromPool(const std::string& userId) {
    auto& pool = loadPictureGETRequestPool_.Get();
    const auto found = std::find(pool.begin(), pool.end(), userId);
    if (found != pool.end()) pool.erase(found);
}

FacebookManager::Texture FacebookManager::GetLoadedPicture(const std::string& userId) {
    const auto found = userPictures_->find(userId);
    return found == userPictures_->end() ? nullptr : found->second;
}

void FacebookManager::LoadMyPicture() {
    if (!IsLoggedIn()) return;
    loadPictureGETRequestPool_->push_back(MyUserId().value_or(""));
    RequestMyPicture(1);
}

void FacebookManager::RequestMyPicture(int attempt) {
    CustomGETRequestAPI(UserPictureURL("me"),
                        [attempt](const platform::SocialGraphResult& result) { MyPictureDataLoaded(result, attempt); });
    Console::DebugLog(kFacebookGraphLog, "LoadMyPicture()", "Get user picture request for", MyUserId().value_or(""));
}

void FacebookManager::MyPictureDataLoaded(const platform::SocialGraphResult& result, int attempt) {
    const std::string myId = MyUserId().value_or("");
    if (!result.error.empty()) {
        Console::DebugError(kFacebookGraphLog, "MyPictureDataLoaded( result )", "Error:", result.error);
        ActionExtension::SafeInvoke(OnMyPictureLoadFailed, result.error);
        RemoveFromPool(myId);
        return;
    }
    const auto data = result.resultDictionary.find("data");
    if (data == result.resultDictionary.end() || !data->is_object() || !data->contains("url") ||
        !(*data)["url"].is_string()) {
        // Left in the pool, the id would block every later request for it.
        const std::string error = "the picture reply holds no \"data\" with a \"url\"";
        Console::Error(kFacebookGraphLog, "MyPictureDataLoaded( result )", error);
        ActionExtension::SafeInvoke(OnMyPictureLoadFailed, error);
        RemoveFromPool(myId);
        return;
    }
    const std::string url = (*data)["url"].get<std::string>();
    Console::DebugLog(kFacebookGraphLog, "MyPictureDataLoaded( result )", "Start load my pictire from", url);
    LoadPictureURL(url, [attempt](const Texture& texture) { MyPictureLoaded(texture, attempt); });
}

void FacebookManager::MyPictureLoaded(const Texture& texture, int attempt) {
    const std::string myId = MyUserId().value_or("");
    if (texture) {
        myPicture_ = texture;
        userPictures_->insert_or_assign(myId, texture);
        Console::Log(kFacebookGraphLog, "MyPictureLoaded( texture )", "my picture loaded");
        ActionExtension::SafeInvoke(OnMyPictureLoadSuccessful, texture);
        RemoveFromPool(myId);
        return;
    }
    Console::DebugLog(kFacebookGraphLog, "MyPictureLoaded( texture )", "My picture does't load, try again");
    // A picture that never downloads must not keep the graph busy for the whole run.
    if (attempt >= kMyPictureAttempts) {
        const std::string error = "the picture did not download in " + std::to_string(kMyPictureAttempts) + " tries";
        Console::Error(kFacebookGraphLog, "MyPictureLoaded( texture )", error);
        ActionExtension::SafeInvoke(OnMyPictureLoadFailed, error);
        RemoveFromPool(myId);
        return;
    }
    RequestMyPicture(attempt + 1);
}

void FacebookManager::LoadUserPicture(const std::string& userId) {
    if (InPool(userId)) return;
    loadPictureGETRequestPool_->push_back(userId);
    CustomGETRequestAPI(UserPictureURL(userId), [userId](const platform::SocialGraphResult& result) {
        if (!result.error.empty()) {
            Console::DebugLog(kFacebookGraphLog, "userPictureDataLoaded lambda", "User", userId, "picture does't load",
                              "Error:", result.error);
            ActionExtension::SafeInvoke(OnUserPictureLoadFailed, userId, result.error);
            RemoveFromPool(userId);
            return;
        }
        const auto data = result.resultDictionary.find("data");
        if (data == result.resultDictionary.end() || !data->is_object() || !data->contains("url") ||
            !(*data)["url"].is_string()) {
            const std::string error = "the picture reply holds no \"data\" with a \"url\"";
            Console::Error(kFacebookGraphLog, "userPictureDataLoaded lambda", "User", userId, error);
            ActionExtension::SafeInvoke(OnUserPictureLoadFailed, userId, error);
            RemoveFromPool(userId);
            return;
        }
        LoadPictureURL((*data)["url"].get<std::string>(), [userId](const Texture& texture) {
            if (texture) {
                userPictures_->insert_or_assign(userId, texture);
                Console::DebugLog(kFacebookGraphLog, "userPictureLoaded lambda", "User", userId, "picture loaded");
                ActionExtension::SafeInvoke(OnUserPictureLoadSuccessful, userId, texture);
            } else {
                Console::DebugLog(kFacebookGraphLog, "userPictureLoaded lambda", "User", userId, "picture does't load");
            }
            RemoveFromPool(userId);
        });
    });
    Console::DebugLog(kFacebookGraphLog, "LoadUserPicture()", "Get user picture request for", userId);
}

void FacebookManager::LoadFriendPicture(const std::string& friendId) {
    if (InPool(friendId)) return;
    loadPictureGETRequestPool_->push_back(friendId);
    std::optional<std::string> url;
    bool malformed = false;
    if (profile_->has_value()) {
        const Dictionary& profile = **profile_;
        for (const char* list : {"invitable_friends", "friends"}) {
            const auto entries = profile.find(list);
            if (url || entries == profile.end() || !entries->is_array()) continue;
            for (const auto& entry : *entries) {
                if (!entry.is_object() || !entry.contains("id")) {
                    malformed = true;
                    continue;
                }
                if (FacebookText(entry["id"]) != friendId) continue;
                const auto picture = entry.find("picture");
                if (picture != entry.end() && picture->is_object() && picture->contains("data") &&
                    (*picture)["data"].is_object() && (*picture)["data"].contains("url")) {
                    url = FacebookText((*picture)["data"]["url"]);
                }
                break;
            }
        }
    }
    if (malformed) Console::Error(kFacebookGraphLog, "LoadFriendPicture( friendId )", "a friend entry holds no \"id\"");
    if (!url) {
        Console::DebugLog(kFacebookGraphLog, "LoadFriendPicture( friendId )", "User", friendId,
                          "picture loaded failed");
        ActionExtension::SafeInvoke(OnFriendPictureLoadFailed, friendId);
        RemoveFromPool(friendId);
        return;
    }
    Console::DebugLog(kFacebookGraphLog, "LoadFriendPicture( friendId )", "Start load user", friendId, "pictire from",
                      *url);
    LoadPictureURL(*url, [friendId](const Texture& texture) {
        if (texture) {
            userPictures_->insert_or_assign(friendId, texture);
            Console::DebugLog(kFacebookGraphLog, "userPictureLoaded lambda", "User", friendId, "picture loaded");
            ActionExtension::SafeInvoke(OnFriendPictureLoadSuccessful, friendId, texture);
        } else {
            Console::DebugLog(kFacebookGraphLog, "userPictureLoaded lambda", "User", friendId, "picture does't load");
        }
        RemoveFromPool(friendId);
    });
}

void FacebookManager::LoadPictureURL(const std::string& url, std::function<void(const Texture&)> callback) {
    FacebookManager* manager = ExistingInstance();
    if (manager == nullptr) {
        Console::Error(kFacebookGraphLog, "LoadPictureURL()", "no manager to download on");
        if (callback) callback(nullptr);
        return;
    }
    manager->StartRoutine(manager->LoadPictureEnumerator(url, std::move(callback)));
}

engine::Routine FacebookManager::LoadPictureEnumerator(std::string url, std::function<void(const Texture&)> callback) {
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    std::shared_ptr<engine::HttpRequest> request = engine::Http::Get(
        url, kFacebookPictureMaxBytes, [answer](const engine::HttpResponse& response) { *answer = response; });
    co_await request;
    Texture texture;
    if (answer->has_value() && (*answer)->error.empty() && (*answer)->status == 200) {
        const std::string& body = (*answer)->body;
        if (std::optional<engine::Texture> decoded =
                engine::Texture::FromPng(std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()))) {
            texture = std::make_shared<const engine::Texture>(std::move(*decoded));
        }
    }
    if (callback) callback(texture);
}

// ---- scores, permissions, screenshot ---------------------------------------------------

void FacebookManager::LoadScores() {
    if (!IsLoggedIn()) return;
    CustomGETRequestAPI(ScoresURL(), &ScoresDataLoaded);
    Console::DebugLog(kFacebookGraphLog, "LoadScores()", "Get scores for app", GraphSdk::AppId());
}

void FacebookManager::PostProgress() {
    if (!IsLoggedIn()) return;
    CustomGETRequestAPI(ScoresURL(), &ScoresDataLoaded);
    Console::DebugLog(kFacebookGraphLog, "PostProgress()", "Get scores for app");
}

void FacebookManager::ScoresDataLoaded(const platform::SocialGraphResult& result) {
    if (!result.error.empty()) {
        Console::DebugLog(kFacebookGraphLog, "ScoresLoaded( result )", "Error:", result.error);
        ActionExtension::SafeInvoke(OnScoresLoadFailed, result.error);
        return;
    }
    Dictionary scores = Dictionary::array();
    if (const auto data = result.resultDictionary.find("data"); data != result.resultDictionary.end()) {
        scores = *data;
    }
    // Every entry is checked before anything is kept, so a bad reply leaves the old list.
    std::string error;
    if (!scores.is_array()) error = "the scores reply's \"data\" is not a list";
    for (const auto& entry : scores) {
        if (!error.empty()) break;
        if (!entry.is_object() || !entry.contains("user") || !entry["user"].is_object() ||
            !entry["user"].contains("id")) {
            error = "a score entry holds no \"user\" with an \"id\"";
        } else if (!entry.contains("score") || !FacebookScoreValue(entry["score"])) {
            error = "a score entry holds no whole \"score\"";
        }
    }
    if (!error.empty()) {
        Console::Error(kFacebookGraphLog, "ScoresLoaded( result )", error, "; the stored scores stay");
        ActionExtension::SafeInvoke(OnScoresLoadFailed, error);
        return;
    }
    const std::string myId = MyUserId().value_or("");
    for (auto& entry : scores) {
        const std::string id = FacebookText(entry["user"]["id"]);
        if (id == myId) entry["score"] = std::to_string(*FacebookScoreValue(entry["score"]));
        if (!GetLoadedPicture(id)) {
            LoadUserPicture(id);
            Console::DebugLog(kFacebookGraphLog, "ScoresLoaded( result )", "Get user picture request for", id);
        }
    }
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) {
        return *FacebookScoreValue(a["score"]) > *FacebookScoreValue(b["score"]);
    });
    scores_ = std::optional<Dictionary>(std::move(scores));
    Console::Log(kFacebookGraphLog, "ScoresLoaded( result )", (*scores_)->size(), "scores loaded");
    ActionExtension::SafeInvoke(OnScoresLoadSuccessful, **scores_);
}

void FacebookManager::SendMyScore(int score, GraphCallback callback) {
    if (!IsLoggedIn()) return;
    Console::DebugLog(kFacebookGraphLog, "SendMyScore( scorem, callback )", "Send my score", score);
    CustomPOSTRequestAPI("/me/scores", std::move(callback), {{"score", std::to_string(score)}});
}

void FacebookManager::GetPermissions() {
    CustomGETRequestAPI("/me/permissions", [](const platform::SocialGraphResult& result) {
        if (result.error.empty()) {
            ActionExtension::SafeInvoke(OnPermissionsStatesLoadSuccessful);
            return;
        }
        Console::DebugLog(kFacebookGraphLog, "getPermissions lambda", "Error:", result.error);
        ActionExtension::SafeInvoke(OnPermissionsStatesLoadFailed, result.error);
    });
}

void FacebookManager::TakeScreenshotAndPublish() {
    if (!IsLoggedIn() || screenshotProcessing_.Get()) return;
    FacebookManager* manager = ExistingInstance();
    if (manager == nullptr) {
        Console::Error(kFacebookGraphLog, "TakeScreenshotAndPublish()", "no manager to capture on");
        return;
    }
    screenshotProcessing_ = true;
    manager->StartRoutine(manager->TakeScreenshot());
}

engine::Routine FacebookManager::TakeScreenshot() {
    co_await engine::EndOfFrame{};
    const engine::Texture screen = engine::Texture::CaptureScreen();
    std::vector<std::uint8_t> png = screen.EncodeToPng();
    std::map<std::string, std::string> form{{"image", ScreenshotFileName(std::chrono::system_clock::now())}};
    GraphSdk::Api("me/photos", platform::GraphMethod::Post, &ScreenshotLoaded, std::move(form), std::move(png));
}

void FacebookManager::ScreenshotLoaded(const platform::SocialGraphResult& result) {
    screenshotProcessing_ = false;
    if (result.error.empty()) {
        ActionExtension::SafeInvoke(OnScreenshotLoadSuccessful);
        return;
    }
    Console::DebugLog(kFacebookGraphLog, "ScreenshotLoaded( result )", "Error:", result.error);
    ActionExtension::SafeInvoke(OnScreenshotLoadFailed, result.error);
}

// ---- sharing and requests -----------------------------------------------------------

void FacebookManager::CustomFeed(const std::map<std::string, std::string>& data, DialogCallback callback) {
    const auto text = [&data](const char* key) {
        const auto found = data.find(key);
        return found == data.end() ? std::string() : found->second;
    };
    const auto address = [&text](const char* key) -> std::optional<std::string> {
        std::string value = text(key);
        if (value.empty()) return std::nullopt;
        return value;
    };
    GraphSdk::FeedShare({text("toId"), address("link"), text("linkName"), text("linkCaption"), text("linkDescription"),
                         address("pictureLink"), text("mediaSource")},
                        std::move(callback));
}

void FacebookManager::CustomAppRequest(const Dictionary& data, DialogCallback callback) {
    const auto textOf = [&data](const char* key) -> std::optional<std::string> {
        if (!data.is_object() || !data.contains(key) || !data[key].is_string()) return std::nullopt;
        return data[key].get<std::string>();
    };
    const auto idsOf = [&data](const char* key) -> std::optional<std::vector<std::string>> {
        if (!data.is_object() || !data.contains(key) || !data[key].is_array()) return std::nullopt;
        std::vector<std::string> ids;
        for (const auto& id : data[key]) ids.push_back(FacebookText(id));
        return ids;
    };
    const std::optional<std::string> message = textOf("message");
    if (!message) {
        Console::Error(kFacebookGraphLog, "CustomAppRequest()", "a request needs a \"message\" text; nothing sent");
        return;
    }
    platform::SocialAppRequest request;
    request.message = *message;
    request.data = textOf("data").value_or("");
    request.title = textOf("title").value_or("");
    std::optional<std::string> actionType = textOf("actionType");
    std::optional<std::string> objectId = textOf("objectId");
    std::optional<std::vector<std::string>> to = idsOf("to");
    const bool action = actionType && objectId;
    if (action) {
        request.actionType = std::move(actionType);
        request.objectId = std::move(objectId);
    }
    // The action form with recipients names them alone.
    if (!action || !to) {
        if (data.is_object() && data.contains("filters") && data["filters"].is_array())
            request.filters = data["filters"];
        request.excludeIds = idsOf("excludeIds");
        if (data.is_object() && data.contains("maxRecipients") && data["maxRecipients"].is_number_integer()) {
            request.maxRecipients = data["maxRecipients"].get<int>();
        }
    }
    if (!action || to) request.to = std::move(to);
    if (!callback) {
        const std::string requestId = textOf("requestId").value_or("");
        callback = [requestId](const Dictionary& result) {
            if (result.contains("cancelled")) {
                Console::DebugLog(kFacebookGraphLog, "appRequestResult lambda", "Request canceled");
                ActionExtension::SafeInvoke(OnAppRequestCanceled, requestId);
            } else if (result.contains("request")) {
                Console::DebugLog(kFacebookGraphLog, "appRequestResult lambda", "Request sended");
                ActionExtension::SafeInvoke(OnAppRequestSended, requestId);
            }
        };
    }
    GraphSdk::AppRequest(std::move(request), std::move(callback));
}

}  // namespace tarnvale
