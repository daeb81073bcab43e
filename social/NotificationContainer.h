#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace tarnvale {

// One local notification as scene data: its text, when it fires counted from
// the moment it is scheduled, the daily quiet time it must not fire in, how
// it repeats and the payload the game gets back when it is opened.
class NotificationContainer final : public engine::Component {
public:
    // A local date and time, as the device's clock shows it.
    using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;
    using PayloadEntries = std::vector<std::pair<std::string, std::string>>;

    // The unit's nominal length in seconds; the fire time itself follows the calendar.
    enum class TimeUnit : std::int32_t {
        Now = 0,
        Second = 1,
        Minute = 60,
        Hour = 3600,
        Day = 86400,
        Week = 604800,
        Month = 2592000,
        Year = 31536000,
    };
    // The device's repeat codes, handed over as they stand.
    enum class RepeatUnit : std::int32_t {
        No = 0,
        OneMinute = 64,
        OneHour = 32,
        OneDay = 16,
        OneWeek = 256,
        OneMonth = 8,
        OneYear = 4,
    };

    struct Settings {
        std::string messageKey;
        float fireAfter = 0.0f;
        TimeUnit fireAfterType = TimeUnit::Now;
        RepeatUnit repeateInterval = RepeatUnit::No;
        // "HH:MM" local times; a begin after the end runs over midnight, and
        // equal ones make the whole day quiet.
        std::string beginQuietTime = "00:00";
        std::string endQuietTime = "00:00";
        std::vector<std::string> payloadKeys;
        std::vector<std::string> payloadValues;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    std::string Message() const;
    LocalDateTime FireTimeFromThisMoment() const { return FireTimeFrom(LocalNow()); }
    // The fire time for a notification scheduled at `now`, through the quiet-time filter.
    LocalDateTime FireTimeFrom(LocalDateTime now) const;
    // A time inside the quiet time moves to its end plus 1 to 10 minutes.
    LocalDateTime ValidateByQuietTimeFilter(LocalDateTime fireData) const;
    RepeatUnit RepeatInterval() const { return settings_.repeateInterval; }
    // Keys and values by position; the longer list's surplus is left out.
    PayloadEntries Payload() const;

    // The device's local date and time now.
    static LocalDateTime LocalNow();
    // Minute of the day of an "H:M" text (leading zeros and empty parts
    // allowed); nothing for a text without ":", with other than digits, or
    // beyond 23:59.
    static std::optional<int> MinuteOfDay(std::string_view text);

protected:
    void OnCreate() override;

private:
    Settings settings_;
};

}  // namespace tarnvale
