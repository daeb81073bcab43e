#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "combat/HeroType.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// Where an analytics event goes: both targets, the web analytics service alone,
// or the social network's app-event log alone.
enum class AnalyticsPlugins : int {
    Both = 0,
    WebAnalytics = 1,
    Facebook = 2,
};

// A receiver that stands in for one target: the web analytics service or the
// social network's event log. With none installed a target gets the events
// itself (WebAnalytics, FacebookManager); tests install a recorder.
class IAnalyticsChannel {
public:
    virtual ~IAnalyticsChannel() = default;
    // Properties keep the order they were added in.
    virtual void LogEvent(const std::string& eventName, const nlohmann::ordered_json& properties) = 0;
    virtual void UpdateProfile(const nlohmann::ordered_json& properties) = 0;
};

// The analytics side of the game: events, the analytics profile, the heroes'
// played time and the spending totals kept in the stored preferences.
class AnalyticsManager final {
public:
    static constexpr const char* LOG_JUMP_TO_SCREEN = "Jump to screen";
    static constexpr const char* RESULT_SUCCESSFUL = "Successful";
    static constexpr const char* RESULT_FAILED = "Failed";
    static constexpr const char* RESULT_CANCELLED = "Cancelled";

    static void LogEvent(const std::string& eventName, const nlohmann::ordered_json& properties,
                         AnalyticsPlugins plugin);
    // Adds whole seconds to the hero's stored played time; 0 changes nothing.
    static void AddHeroGameTime(HeroType type, int time);
    static int HeroGameTime(HeroType type);
    // The hero's member name for the eight heroes; empty for any other value.
    static std::string GetHeroKey(HeroType type);
    // Sends the people profile: per-hero time and level, the totals, the
    // adventure progress when the map is loaded and the social identity.
    static void UpdateProfile();
    // The profile's properties in the order the service expects them.
    static nlohmann::ordered_json ProfileProperties();

    // Gold and runes spent over the device's life ("Spent_gold", "Spent_rune").
    static int SpentGold();
    static void SetSpentGold(int value);
    static int SpentRune();
    static void SetSpentRune(int value);
    // Boosts and runes bought ("Purchased_boosters", "Purchased_rune") and
    // real money spent in US dollars ("Spent_real").
    static int PurchasedBoosters();
    static void SetPurchasedBoosters(int value);
    static int PurchasedRune();
    static void SetPurchasedRune(int value);
    static float SpentReal();
    static void SetSpentReal(float value);
    // Revivals bought ("Purchased_revivals").
    static int PurchasedRevivals();
    static void SetPurchasedRevivals(int value);
    // One more bought pack of that name ("Purchased_" + name).
    static void AddRunePack(const std::string& packName);

    // nullptr gives a target its real receiver back.
    static void SetChannels(std::shared_ptr<IAnalyticsChannel> analytics, std::shared_ptr<IAnalyticsChannel> social);

private:
    static inline engine::Static<std::shared_ptr<IAnalyticsChannel>> analytics_{};
    static inline engine::Static<std::shared_ptr<IAnalyticsChannel>> social_{};
};

}  // namespace tarnvale
