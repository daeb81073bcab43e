#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// Runs the analytics requests: one routine a request, on an object of its own
// that survives scene switches.
class WebAnalyticsRunner final : public engine::Component {
public:
    void Send(std::string url);

private:
    engine::Routine Request(std::string url);
};

// The client of the analytics service: track requests for events and engage
// requests for the people profile, each one GET whose query carries a Base64
// JSON document. The endpoint and the project token are settings
// ("webAnalytics.endpoint", "webAnalytics.token"); the endpoint must be https,
// or http to this machine only. Nothing is queued or retried, and the token
// never reaches a log line.
class WebAnalytics final {
public:
    static constexpr const char* kEndpointSetting = "webAnalytics.endpoint";
    static constexpr const char* kTokenSetting = "webAnalytics.token";
    static constexpr const char* kDistinctIdKey = "webanalytics_distinct_id";
    static constexpr const char* kCohortKey = "cohort";

    static void SendEvent(const std::string& eventName, const nlohmann::ordered_json& properties = {});
    static std::string DistinctId();
    static std::string Cohort();
    // The cohort a given local date falls in, when none is stored.
    static std::string CohortOf(std::chrono::year_month_day date);
    static void AddDeviceInfo(nlohmann::ordered_json& properties);
    static std::string EncodeTo64(std::string_view text);

    static void UpdateProfile(const std::string& action, const nlohmann::ordered_json& value);
    // Adds the device information and "version" to the caller's dictionary, then sends "$set".
    static void SetToProfile(nlohmann::ordered_json& properties);
    static void SetOnceToProfile(const nlohmann::ordered_json& properties);
    static void AddToProfile(const std::string& property, int value);
    static void AppendToProfile(const std::string& property, const nlohmann::ordered_json& value);
    static void UnionToProfile(const nlohmann::ordered_json& properties);
    static void UnsetToProfile(const std::vector<std::string>& properties);
    static void DeleteToProfile();

    // The service's JSON text: compact, insertion order, pure ASCII with
    // upper-case \u escapes for every other UTF-16 code unit.
    static std::string ToJson(const nlohmann::ordered_json& document);
    // The endpoint from the settings when it may be used; nothing (logged once) otherwise.
    static std::optional<std::string> Endpoint();

    // Requests of this run the service accepted, and those that failed
    // (transport error or the reply "0").
    static int Processed() { return processed_.Get(); }
    static int Failed() { return failed_.Get(); }

private:
    friend class WebAnalyticsRunner;

    static std::string Token();
    static void StartRequest(std::string url);
    // What the device info tells of the machine: it does not change while
    // the game runs, so it is asked of the system once.
    struct MachineFacts {
        std::string operatingSystem;
        std::string processorType;
        int processorCount = 0;
        int systemMemoryMb = 0;
    };
    static const MachineFacts& Machine();

    static inline engine::Static<bool> endpointRefusalLogged_{false};
    static inline engine::Static<int> processed_{0};
    static inline engine::Static<int> failed_{0};
    static inline engine::Static<engine::Ref<WebAnalyticsRunner>> runner_{};
    static inline engine::Static<std::optional<MachineFacts>> machine_{};
};

}  // namespace tarnvale
