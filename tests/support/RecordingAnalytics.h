/*
 * Records analytics calls in memory so a test can check what was sent and in which order. Events
 * and profile updates share one list, told apart by an empty name, and AnalyticsRecorders puts a
 * separate recorder on each of the two channels.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "social/AnalyticsManager.h"

namespace tarnvale::test {

// Keeps what reached one analytics channel, in order.
class RecordingAnalytics final : public IAnalyticsChannel {
public:
    struct Sent {
        std::string name;  // empty for a profile update
        nlohmann::ordered_json properties;
    };

    void LogEvent(const std::string& eventName, const nlohmann::ordered_json& properties) override {
        sent.push_back({eventName, properties});
    }
    void UpdateProfile(const nlohmann::ordered_json& properties) override { sent.push_back({"", properties}); }

    // Returns copies in arrival order, so the result stays valid when more is recorded later.
    std::vector<Sent> Events(const std::string& name) const {
        std::vector<Sent> found;
        for (const Sent& s : sent) {
            if (s.name == name) found.push_back(s);
        }
        return found;
    }
    // Counts entries with the empty name, so an event logged under "" would count too.
    int ProfileUpdates() const { return static_cast<int>(Events("").size()); }

    // ordered_json keeps insertion order, so the keys come back as the sender added them, not
    // sorted.
    static std::vector<std::string> Keys(const nlohmann::ordered_json& properties) {
        std::vector<std::string> keys;
        for (auto it = properties.begin(); it != properties.end(); ++it) keys.push_back(it.key());
        return keys;
    }

    std::vector<Sent> sent;
};

// Installs a recorder on each channel for the test's runtime.
struct AnalyticsRecorders {
    AnalyticsRecorders()
        : analytics(std::make_shared<RecordingAnalytics>()), social(std::make_shared<RecordingAnalytics>()) {
        AnalyticsManager::SetChannels(analytics, social);
    }
    std::shared_ptr<RecordingAnalytics> analytics;
    std::shared_ptr<RecordingAnalytics> social;
};

}  // namespace tarnvale::test
