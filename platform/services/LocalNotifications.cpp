#include "platform/services/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace tarnvale::platform {

namespace {

std::filesystem::path LocalNotificationsFile() {
    return engine::Application::DataFolder() / LocalNotifications::kFileName;
}

nlohmann::json ReadLocalNotifications() {
    const std::optional<std::string> text = engine::Files::ReadAllText(LocalNotificationsFile());
    if (!text) return nlohmann::json::array();
    nlohmann::json read = nlohmann::json::parse(*text, nullptr, false);
    if (!read.is_array()) {
        engine::Log::Error("LocalNotifications: the pending list is damaged; read as none");
        return nlohmann::json::array();
    }
    return read;
}

void WriteLocalNotifications(const nlohmann::json& list) {
    if (!engine::Files::WriteAtomic(LocalNotificationsFile(), list.dump())) {
        engine::Log::Error("LocalNotifications: the pending list could not be written");
    }
}

}  // namespace

void LocalNotifications::Schedule(const LocalNotification& notification) {
    nlohmann::json list = ReadLocalNotifications();
    list.push_back(
        {{"message", notification.message},
         {"fireTime",
          std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime.time_since_epoch()).count()},
         {"repeatSeconds", notification.repeatInterval.count()},
         {"payload", notification.payload}});
    WriteLocalNotifications(list);
}

void LocalNotifications::CancelAll() { WriteLocalNotifications(nlohmann::json::array()); }

std::vector<LocalNotification> LocalNotifications::Pending() {
    std::vector<LocalNotification> pending;
    for (const nlohmann::json& entry : ReadLocalNotifications()) {
        if (!entry.is_object()) continue;
        LocalNotification notification;
        notification.message = entry.value("message", std::string());
        notification.fireTime =
            std::chrono::system_clock::time_point(std::chrono::seconds(entry.value("fireTime", 0LL)));
        notification.repeatInterval = std::chrono::seconds(entry.value("repeatSeconds", 0LL));
        notification.payload = entry.value("payload", std::string());
        pending.push_back(std::move(notification));
    }
    return pending;
}

}  // namespace tarnvale::platform
