/*
 * Keeps the notification state in one JSON file and holds no copy in memory. Each changing method
 * reads the whole state, alters one part and writes it all back, so the parts it does not touch
 * pass through the read and the write unchanged. State uses the same reader. A field added to the
 * state must therefore go into both the reader and the writer, or the next change drops it.
 */
#include "platform/services/LocalNotifications.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace tarnvale::platform {

namespace {

std::filesystem::path LocalNotificationsFile() {
    return engine::Application::DataFolder() / LocalNotifications::kFileName;
}

// Builds the record for both scheduled and immediate notifications, pairing keys and values by
// position.
LocalNotification MakeLocalNotification(const std::string& message, std::chrono::system_clock::time_point fireTime,
                                        int intervalTypeValue, int count, const std::vector<std::string>& keys,
                                        const std::vector<std::string>& values) {
    LocalNotification notification;
    notification.message = message;
    notification.fireTime = fireTime;
    notification.intervalTypeValue = intervalTypeValue;
    // The negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. A count of 3 with 2 keys and 5 values keeps 2 pairs; a count of -1 keeps none.
    const std::size_t entries = std::min({static_cast<std::size_t>(std::max(count, 0)), keys.size(), values.size()});
    notification.payloadKeys.assign(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(entries));
    notification.payloadValues.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(entries));
    return notification;
}

// The fire time is stored as whole seconds since the clock's epoch, so 10.9 seconds is written as
// 10 and the fraction is gone when read back.
nlohmann::json LocalNotificationToJson(const LocalNotification& notification) {
    return {{"message", notification.message},
            {"fireTime",
             std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime.time_since_epoch()).count()},
            {"intervalTypeValue", notification.intervalTypeValue},
            {"payloadKeys", notification.payloadKeys},
            {"payloadValues", notification.payloadValues}};
}

// Anything but a list reads as empty, and entries that are not objects are skipped. A missing
// field takes its default, but one of the wrong type throws, which ReadLocalNotifications catches.
std::vector<LocalNotification> LocalNotificationsFromJson(const nlohmann::json& list) {
    std::vector<LocalNotification> read;
    if (!list.is_array()) return read;
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) continue;
        LocalNotification notification;
        notification.message = entry.value("message", std::string());
        notification.fireTime =
            std::chrono::system_clock::time_point(std::chrono::seconds(entry.value("fireTime", std::int64_t{0})));
        notification.intervalTypeValue = entry.value("intervalTypeValue", 0);
        notification.payloadKeys = entry.value("payloadKeys", std::vector<std::string>());
        notification.payloadValues = entry.value("payloadValues", std::vector<std::string>());
        read.push_back(std::move(notification));
    }
    return read;
}

// A file that cannot be read gives the default state without a log entry, as on a first run.
LocalNotificationsState ReadLocalNotifications() {
    LocalNotificationsState state;
    const std::optional<std::string> text = engine::Files::ReadAllText(LocalNotificationsFile());
    if (!text) return state;
    // With exceptions turned off, bad text parses to a discarded value, which is not an object and
    // so fails the next check.
    const nlohmann::json read = nlohmann::json::parse(*text, nullptr, false);
    if (!read.is_object()) {
        engine::Log::Error("LocalNotifications: the stored state is damaged; read as nothing shown");
        return state;
    }
    try {
        state.registered = read.value("registered", false);
        state.badgeNumber = read.value("badgeNumber", 0);
        state.alerts = LocalNotificationsFromJson(read.value("alerts", nlohmann::json::array()));
        state.pending = LocalNotificationsFromJson(read.value("pending", nlohmann::json::array()));
    } catch (const nlohmann::json::exception&) {
        engine::Log::Error("LocalNotifications: the stored state is damaged; read as nothing shown");
        // Returns a fresh state, because the one above may be half filled when a later field
        // throws.
        return {};
    }
    return state;
}

// Writes the complete document each time. A failed write is only logged, so the callers cannot
// tell that their change was not kept.
void WriteLocalNotifications(const LocalNotificationsState& state) {
    nlohmann::json alerts = nlohmann::json::array();
    for (const LocalNotification& alert : state.alerts) alerts.push_back(LocalNotificationToJson(alert));
    nlohmann::json pending = nlohmann::json::array();
    for (const LocalNotification& notification : state.pending)
        pending.push_back(LocalNotificationToJson(notification));
    const nlohmann::json document = {{"registered", state.registered},
                                     {"badgeNumber", state.badgeNumber},
                                     {"alerts", std::move(alerts)},
                                     {"pending", std::move(pending)}};
    if (!engine::Files::WriteAtomic(LocalNotificationsFile(), document.dump())) {
        engine::Log::Error("LocalNotifications: the state could not be written");
    }
}

}  // namespace

void LocalNotifications::registerForPushNotification() {
    LocalNotificationsState state = ReadLocalNotifications();
    // Registering again changes nothing, so the file is not rewritten.
    if (state.registered) return;
    state.registered = true;
    WriteLocalNotifications(state);
}

void LocalNotifications::addLocalNotification(const std::string& message, int fireAfterSecond, int intervalTypeValue,
                                              int pyloadCount, const std::vector<std::string>& pyloadKeys,
                                              const std::vector<std::string>& pyloadValues) {
    LocalNotificationsState state = ReadLocalNotifications();
    // The delay becomes a point in time, so it keeps its meaning when a later run reads the file.
    const auto fireTime = std::chrono::system_clock::now() + std::chrono::seconds(fireAfterSecond);
    state.pending.push_back(
        MakeLocalNotification(message, fireTime, intervalTypeValue, pyloadCount, pyloadKeys, pyloadValues));
    WriteLocalNotifications(state);
}

void LocalNotifications::alertLocalNotification(const std::string& message, int pyloadCount,
                                                const std::vector<std::string>& pyloadKeys,
                                                const std::vector<std::string>& pyloadValues) {
    LocalNotificationsState state = ReadLocalNotifications();
    // An alert uses the present moment as its fire time and 0 as its interval, and joins the end
    // to keep the oldest first.
    state.alerts.push_back(
        MakeLocalNotification(message, std::chrono::system_clock::now(), 0, pyloadCount, pyloadKeys, pyloadValues));
    WriteLocalNotifications(state);
}

void LocalNotifications::setBadgeNumber(int number) {
    LocalNotificationsState state = ReadLocalNotifications();
    state.badgeNumber = number;
    WriteLocalNotifications(state);
}

void LocalNotifications::cancelAllLocalNotifications() {
    LocalNotificationsState state = ReadLocalNotifications();
    // Only the scheduled notifications go; alerts, badge number and registration are written back
    // as they were.
    state.pending.clear();
    WriteLocalNotifications(state);
}

LocalNotificationsState LocalNotifications::State() { return ReadLocalNotifications(); }

}  // namespace tarnvale::platform
