/*
 * Collects play and spending figures in the stored preferences and sends events and a user profile
 * to the analytics targets. LogEvent picks the targets by its plugin argument, while UpdateProfile
 * gathers the stored totals through ProfileProperties and sends them to the web analytics side
 * alone. For each target an installed channel takes the place of the real service. The methods are
 * static and share the two channel pointers and the preference keys below, so the counters outlast
 * a run of the game.
 */
#include "social/AnalyticsManager.h"

#include <climits>

#include "adventure/AdventureModeManager.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "items/StoreRunePackPrice.h"
#include "platform/engine/Preferences.h"
#include "profile/PlayersManager.h"
#include "social/FacebookManager.h"
#include "social/WebAnalytics.h"

namespace tarnvale {

namespace {
// These strings are the keys under which totals already sit in players' preferences. Changing one
// makes its total read as 0 again.
constexpr const char* kSpentGold = "Spent_gold";
constexpr const char* kSpentRune = "Spent_rune";
constexpr const char* kPurchasedBoosters = "Purchased_boosters";
constexpr const char* kPurchasedRune = "Purchased_rune";
constexpr const char* kSpentReal = "Spent_real";
constexpr const char* kPurchasedRevivals = "Purchased_revivals";
// Joined with a pack's name to form its counter key. The boosters, rune and revivals totals begin
// with the same text, so a pack must not bear one of those names or the two would share a counter.
constexpr const char* kPurchasedPackPrefix = "Purchased_";

// HeroType::None has an empty hero key, so its time would be kept under "_game_time" alone.
std::string GameTimeKey(HeroType type) { return AnalyticsManager::GetHeroKey(type) + "_game_time"; }

// Dollars to the cent, halves to the even cent.
double AnalyticsCents(float dollars) {
    // Working in double and rounding removes the noise of a stored float: 1.99f is slightly more
    // than 1.99, gives about 199.000001 cents, rounds to 199 and comes out as 1.99. An exact half
    // such as 0.125 gives 12.5 cents, which goes to 12, so 0.12.
    return TextFormat::RoundHalfToEven(static_cast<double>(dollars) * 100.0) / 100.0;
}
}  // namespace

void AnalyticsManager::LogEvent(const std::string& eventName, const nlohmann::ordered_json& properties,
                                AnalyticsPlugins plugin) {
    Console::DebugLog("AnalyticsManager", "LogEvent()", eventName);
    const bool toSocial = plugin == AnalyticsPlugins::Both || plugin == AnalyticsPlugins::Facebook;
    const bool toAnalytics = plugin == AnalyticsPlugins::Both || plugin == AnalyticsPlugins::WebAnalytics;
    // Copies: a channel may replace the channels while it handles the event.
    if (toSocial) {
        // The two targets are handled independently: with a channel installed for just one of
        // them, the other still goes to its real service.
        if (const std::shared_ptr<IAnalyticsChannel> social = social_.Get()) {
            social->LogEvent(eventName, properties);
        } else {
            FacebookManager::LogEvent(eventName, std::nullopt, properties);
        }
    }
    if (toAnalytics) {
        if (const std::shared_ptr<IAnalyticsChannel> analytics = analytics_.Get()) {
            analytics->LogEvent(eventName, properties);
        } else {
            WebAnalytics::SendEvent(eventName, properties);
        }
    }
}

void AnalyticsManager::AddHeroGameTime(HeroType type, int time) {
    if (time == 0) return;
    const std::string key = GameTimeKey(type);
    // Adds in long long because an int sum could overflow, which is undefined behaviour. A stored
    // 2147483600 plus 100 gives 2147483700, above INT_MAX (2147483647), so the stored time is kept
    // and an error is logged.
    const long long sum = static_cast<long long>(engine::StoredPreferences::GetInt(key, 0)) + time;
    if (sum > INT_MAX || sum < INT_MIN) {
        Console::Error("AnalyticsManager", "AddHeroGameTime()", "the played time of", ToString(type),
                       "would overflow; kept as it was");
        return;
    }
    engine::StoredPreferences::SetInt(key, static_cast<int>(sum));
}

int AnalyticsManager::HeroGameTime(HeroType type) { return engine::StoredPreferences::GetInt(GameTimeKey(type), 0); }

std::string AnalyticsManager::GetHeroKey(HeroType type) {
    // None is answered here, before ToString, so that callers building keys get an empty string
    // for it.
    if (type == HeroType::None) return {};
    return ToString(type);
}

// Builds the profile afresh from the current values. The property names are sent exactly as
// written, spaces at the end included, so altering one creates a different property at the
// service. The ordered JSON type keeps the sequence of the assignments.
nlohmann::ordered_json AnalyticsManager::ProfileProperties() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    for (const HeroType hero : kAllHeroTypes) {
        properties["Time " + GetHeroKey(hero)] = HeroGameTime(hero);
        // Played time comes from the preferences and is present for each hero; the level needs a
        // PlayersManager and is left out, not sent as 0, when there is none.
        if (players != nullptr) properties["Level " + GetHeroKey(hero)] = players->GetHeroLevel(hero, false);
    }
    properties["Purchased runes"] = PurchasedRune();
    properties["Purchased in $ "] = AnalyticsCents(SpentReal());
    properties["Spent rune"] = SpentRune();
    properties["Spent gold"] = SpentGold();
    for (const std::string_view pack : StoreRunePackPrice::PackNames()) {
        // Reads the counter that AddRunePack writes. For a pack named "Small", the key
        // "Purchased_Small" becomes the property "Purchased Small"; a pack never bought is sent as
        // 0.
        properties["Purchased " + std::string(pack)] =
            engine::StoredPreferences::GetInt(kPurchasedPackPrefix + std::string(pack), 0);
    }
    properties["Purchased boosters"] = PurchasedBoosters();
    properties["Purchased revivals"] = PurchasedRevivals();
    if (const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
        properties["Amount stars"] = adventure->GetStarsAmount();
        properties["Actual stage"] = adventure->GetActualStage();
    }
    const bool loggedIn = FacebookManager::IsLoggedIn();
    properties["Logginned in FB "] = std::string(TextFormat::BoolText(loggedIn));
    // The identity fields are added for a logged-in user only; otherwise the keys are absent
    // instead of empty.
    if (loggedIn) {
        properties["$first_name"] = FacebookManager::MyUserFirstName();
        properties["$last_name"] = FacebookManager::MyUserLastName();
        properties["$email"] = FacebookManager::MyEmail();
        properties["Bithday"] = FacebookManager::MyBirthday();
        properties["Gender"] = FacebookManager::MyGender();
    }
    return properties;
}

void AnalyticsManager::UpdateProfile() {
    nlohmann::ordered_json properties = ProfileProperties();
    if (const std::shared_ptr<IAnalyticsChannel> analytics = analytics_.Get()) {
        analytics->UpdateProfile(properties);
    } else {
        WebAnalytics::SetToProfile(properties);
    }
}

int AnalyticsManager::SpentGold() { return engine::StoredPreferences::GetInt(kSpentGold, 0); }
// This setter and the ones below replace the stored total and do not add to it, so a caller has to
// read the old value, add its amount and write the sum back.
void AnalyticsManager::SetSpentGold(int value) { engine::StoredPreferences::SetInt(kSpentGold, value); }
int AnalyticsManager::SpentRune() { return engine::StoredPreferences::GetInt(kSpentRune, 0); }
void AnalyticsManager::SetSpentRune(int value) { engine::StoredPreferences::SetInt(kSpentRune, value); }

int AnalyticsManager::PurchasedBoosters() { return engine::StoredPreferences::GetInt(kPurchasedBoosters, 0); }
void AnalyticsManager::SetPurchasedBoosters(int value) { engine::StoredPreferences::SetInt(kPurchasedBoosters, value); }
int AnalyticsManager::PurchasedRune() { return engine::StoredPreferences::GetInt(kPurchasedRune, 0); }
void AnalyticsManager::SetPurchasedRune(int value) { engine::StoredPreferences::SetInt(kPurchasedRune, value); }
float AnalyticsManager::SpentReal() { return engine::StoredPreferences::GetFloat(kSpentReal, 0.0f); }
void AnalyticsManager::SetSpentReal(float value) { engine::StoredPreferences::SetFloat(kSpentReal, value); }
int AnalyticsManager::PurchasedRevivals() { return engine::StoredPreferences::GetInt(kPurchasedRevivals, 0); }
void AnalyticsManager::SetPurchasedRevivals(int value) { engine::StoredPreferences::SetInt(kPurchasedRevivals, value); }

void AnalyticsManager::AddRunePack(const std::string& packName) {
    const std::string key = kPurchasedPackPrefix + packName;
    const int count = engine::StoredPreferences::GetInt(key, 0);
    // A counter at the top of the range stays there rather than turning negative.
    if (count == INT_MAX) return;
    engine::StoredPreferences::SetInt(key, count + 1);
}

void AnalyticsManager::SetChannels(std::shared_ptr<IAnalyticsChannel> analytics,
                                   std::shared_ptr<IAnalyticsChannel> social) {
    // Both channels are replaced together, so passing nullptr for one while installing the other
    // removes whatever that one had.
    analytics_ = std::move(analytics);
    social_ = std::move(social);
}

}  // namespace tarnvale
