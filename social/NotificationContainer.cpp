/*
 * Turns a reminder's settings into a message, a payload and a local fire time. FireTimeFrom adds
 * the configured delay to the moment it is given, in milliseconds for units up to a week and by
 * the calendar for months and years, then passes the result through ValidateByQuietTimeFilter,
 * which moves it past the quiet hours. The arithmetic is on wall-clock time, which LocalNow
 * supplies. Settings that cannot be used are logged and fall back to no quiet time or no delay.
 */
#include "social/NotificationContainer.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"
#include "profile/LocalizationExtentions.h"

namespace tarnvale {

// A key missing from the data takes the value of a default-made Settings instead of failing the
// load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NotificationContainer::Settings, messageKey, fireAfter, fireAfterType,
                                                repeateInterval, beginQuietTime, endQuietTime, payloadKeys,
                                                payloadValues)
TARNVALE_REGISTER_COMPONENT(NotificationContainer);

namespace {

// Far beyond any reminder: a span past it is a data error, not a date.
constexpr double kNotificationMaxSpanMs = 1000.0 * 86400.0 * 365.0 * 1000.0;

// Leading zeros are dropped first, so "08" gives 8 and a part of zeros alone gives 0. Signs,
// spaces and other characters are refused.
std::optional<int> NotificationDigitsValue(std::string_view part) {
    while (!part.empty() && part.front() == '0') part.remove_prefix(1);
    if (part.empty()) return 0;
    // At most four digits remain, so the value stops at 9999 and the int cannot overflow.
    if (part.size() > 4) return std::nullopt;
    int value = 0;
    for (const char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// `count` units of `unitMilliseconds`, to the nearest millisecond.
std::optional<std::chrono::milliseconds> NotificationSpanOf(double count, double unitMilliseconds) {
    const double span = count * unitMilliseconds;
    // The finite test is needed on its own, since NaN passes the comparison. The limit also keeps
    // the rounding below within the range of a 64-bit count.
    if (!std::isfinite(span) || std::abs(span) > kNotificationMaxSpanMs) return std::nullopt;
    return std::chrono::milliseconds(std::llround(span));
}

NotificationContainer::LocalDateTime NotificationAddCalendarMonths(NotificationContainer::LocalDateTime time,
                                                                   int months) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    // Adding months keeps the day number even if that date does not exist: 31 January plus one
    // month gives 31 February, which the next step turns into the 28th, or the 29th in a leap
    // year.
    std::chrono::year_month_day moved = date + std::chrono::months(months);
    // The 31st of a shorter month becomes its last day.
    if (!moved.ok()) moved = std::chrono::year_month_day_last(moved.year(), std::chrono::month_day_last(moved.month()));
    // The time of day is split off before the calendar step and put back here, so 09:30 stays
    // 09:30.
    return NotificationContainer::LocalDateTime(std::chrono::local_days(moved).time_since_epoch() + (time - day));
}

}  // namespace

void NotificationContainer::OnCreate() {
    // This only reports; the settings stay as they are, and the quiet time filter parses them
    // again and gives up if either bound is unreadable.
    for (const std::string* text : {&settings_.beginQuietTime, &settings_.endQuietTime}) {
        if (!MinuteOfDay(*text)) {
            Console::Error("NotificationContainer", "OnCreate()", "quiet time", engine::AsciiText::Printable(*text),
                           "is not an H:M time of day; no quiet time");
        }
    }
}

std::string NotificationContainer::Message() const { return LocalizationExtentions::Localized(settings_.messageKey); }

NotificationContainer::LocalDateTime NotificationContainer::FireTimeFrom(LocalDateTime now) const {
    const double after = settings_.fireAfter;
    // Zero is the delay for Now; an empty span after the switch marks one that is out of range.
    std::optional<std::chrono::milliseconds> span = std::chrono::milliseconds(0);
    switch (settings_.fireAfterType) {
        case TimeUnit::Second: span = NotificationSpanOf(after, 1000.0); break;
        case TimeUnit::Minute: span = NotificationSpanOf(after, 60'000.0); break;
        case TimeUnit::Hour: span = NotificationSpanOf(after, 3'600'000.0); break;
        case TimeUnit::Day: span = NotificationSpanOf(after, 86'400'000.0); break;
        // The week count is taken in single precision, as the data holds it.
        case TimeUnit::Week:
            span = NotificationSpanOf(static_cast<double>(settings_.fireAfter * 7.0f), 86'400'000.0);
            break;
        case TimeUnit::Month:
        case TimeUnit::Year: {
            // Calendar units count whole steps only: 1.5 months moves by 1 month, and 1.5 years by
            // 12 months, not 18.
            const double whole = std::trunc(after);
            const double months = settings_.fireAfterType == TimeUnit::Year ? whole * 12.0 : whole;
            // Checked before the cast to int, which is undefined for NaN or a value out of range.
            // 12,000 months are 1000 years.
            if (!std::isfinite(months) || std::abs(months) > 12'000.0) {
                span = std::nullopt;
                break;
            }
            return ValidateByQuietTimeFilter(NotificationAddCalendarMonths(now, static_cast<int>(months)));
        }
        case TimeUnit::Now: break;
    }
    if (!span) {
        Console::Error("NotificationContainer", "FireTimeFromThisMoment", "fireAfter", settings_.fireAfter,
                       "is beyond any date; fires now");
        span = std::chrono::milliseconds(0);
    }
    // The fallback to no delay goes through the filter as well, so "now" within the quiet hours is
    // still put off.
    return ValidateByQuietTimeFilter(now + *span);
}

// Works in minutes of the day, with both bounds counted as quiet. For 22:00 to 8:00 the bounds are
// 1320 and 480: noon (720) is returned unchanged, 03:00 (180) moves to shortly after 8:00 the same
// day, and 23:15 (1395) to shortly after 8:00 the next day.
NotificationContainer::LocalDateTime NotificationContainer::ValidateByQuietTimeFilter(LocalDateTime fireData) const {
    const std::optional<int> begin = MinuteOfDay(settings_.beginQuietTime);
    const std::optional<int> end = MinuteOfDay(settings_.endQuietTime);
    if (!begin || !end) return fireData;  // logged when the container was made
    const auto day = std::chrono::floor<std::chrono::days>(fireData);
    const std::chrono::hh_mm_ss<std::chrono::milliseconds> clock(fireData - day);
    const int fire = static_cast<int>(clock.hours().count()) * 60 + static_cast<int>(clock.minutes().count());
    bool nextDay = false;
    if (*begin < *end) {
        // Here the quiet time lies within one day, so a time inside it moves to the end on the
        // same date.
        if (fire < *begin || fire > *end) return fireData;
    } else {
        if (*end < fire && fire < *begin) return fireData;
        // At the begin itself today's end is already past: the night's end is tomorrow's.
        nextDay = fire >= *begin;
    }
    // A random 1 to 10 minutes spreads out reminders that would otherwise all fire at the very end
    // of the quiet time.
    const float delayMinutes = engine::Random::Range(1.0f, 10.0f);
    // Of the old clock time only the whole seconds are kept: 23:15:40 starts from 00:00:40, so
    // with an end of 8:00 the result lies between 08:01:40 and 08:10:40.
    const LocalDateTime startOfDay = LocalDateTime(day.time_since_epoch()) + clock.seconds();
    return startOfDay + std::chrono::days(nextDay ? 1 : 0) + std::chrono::minutes(*end) +
           std::chrono::milliseconds(std::llround(static_cast<double>(delayMinutes) * 60'000.0));
}

NotificationContainer::PayloadEntries NotificationContainer::Payload() const {
    PayloadEntries payload;
    // Keys and values are paired by index, and the shorter list sets the count; what is left over
    // in the longer one is ignored.
    const std::size_t count = std::min(settings_.payloadKeys.size(), settings_.payloadValues.size());
    for (std::size_t i = 0; i < count; ++i) payload.emplace_back(settings_.payloadKeys[i], settings_.payloadValues[i]);
    return payload;
}

NotificationContainer::LocalDateTime NotificationContainer::LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900 and months from 0, while chrono wants the calendar numbers.
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    // std::tm stops at whole seconds, so the milliseconds come from the clock reading itself.
    const auto fraction =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % std::chrono::seconds(1);
    return LocalDateTime(std::chrono::local_days(date).time_since_epoch()) + std::chrono::hours(local.tm_hour) +
           std::chrono::minutes(local.tm_min) + std::chrono::seconds(local.tm_sec) + fraction;
}

// "22:30" gives 22 * 60 + 30 = 1350. The split is at the first colon, so a text with seconds such
// as "7:30:15" fails on its second part, as do hours over 23 and minutes over 59.
std::optional<int> NotificationContainer::MinuteOfDay(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<int> hour = NotificationDigitsValue(text.substr(0, colon));
    const std::optional<int> minute = NotificationDigitsValue(text.substr(colon + 1));
    if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
    return *hour * 60 + *minute;
}

}  // namespace tarnvale
