#include "social/NotificationContainer.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NotificationContainer::Settings, messageKey, fireDelay, fireUnit,
                                                quietFromHour, quietToHour, repeatInterval, repeatUnit, payload)
TARNVALE_REGISTER_COMPONENT(NotificationContainer);

namespace {

bool IsHourOfDay(int hour) { return hour >= 0 && hour <= 23; }

}  // namespace

void NotificationContainer::OnCreate() {
    // Out-of-range data would move the fire time to nonsense: no quiet time instead.
    if (!IsHourOfDay(settings_.quietFromHour) || !IsHourOfDay(settings_.quietToHour)) {
        Console::Error("NotificationContainer", "OnCreate()", "quiet hours out of 0..23:", settings_.quietFromHour,
                       settings_.quietToHour, "; no quiet time");
        settings_.quietFromHour = settings_.quietToHour = 0;
    }
    if (settings_.fireDelay < 0 || settings_.repeatInterval < 0) {
        Console::Error("NotificationContainer", "OnCreate()", "negative delay or repeat:", settings_.fireDelay,
                       settings_.repeatInterval, "; read as 0");
        if (settings_.fireDelay < 0) settings_.fireDelay = 0;
        if (settings_.repeatInterval < 0) settings_.repeatInterval = 0;
    }
}

std::chrono::seconds NotificationContainer::Span(int count, NotificationTimeUnit unit) {
    switch (unit) {
        case NotificationTimeUnit::Seconds: return std::chrono::seconds(count);
        case NotificationTimeUnit::Minutes: return std::chrono::minutes(count);
        case NotificationTimeUnit::Hours: return std::chrono::hours(count);
        case NotificationTimeUnit::Days: return std::chrono::hours(24) * count;
    }
    return std::chrono::seconds(count);
}

std::chrono::system_clock::time_point NotificationContainer::FireTime(std::chrono::system_clock::time_point now) const {
    const auto fire = std::chrono::time_point_cast<std::chrono::seconds>(now + FireDelay());
    const int from = settings_.quietFromHour;
    const int to = settings_.quietToHour;
    if (from == to) return fire;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(fire);
    std::tm local{};
    localtime_r(&seconds, &local);
    const bool quiet =
        from < to ? (local.tm_hour >= from && local.tm_hour < to) : (local.tm_hour >= from || local.tm_hour < to);
    if (!quiet) return fire;
    // To the end of the quiet hours: today's when it lies ahead, else tomorrow's.
    std::tm end = local;
    end.tm_hour = to;
    end.tm_min = 0;
    end.tm_sec = 0;
    if (local.tm_hour >= to) end.tm_mday += 1;
    end.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&end));
}

}  // namespace tarnvale
