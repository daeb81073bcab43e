#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tarnvale::platform {

// One notification the device would show at its time.
struct LocalNotification {
    std::string message;
    std::chrono::system_clock::time_point fireTime;
    // The repeat code as the game hands it over (0 fires once).
    int intervalTypeValue = 0;
    std::vector<std::string> payloadKeys;
    std::vector<std::string> payloadValues;
};

// What the device shows of the game's notifications besides the scheduled ones.
struct LocalNotificationsState {
    bool registered = false;
    int badgeNumber = 0;
    // Immediate alerts, oldest first.
    std::vector<LocalNotification> alerts;
    std::vector<LocalNotification> pending;
};

// The device's native local notifications. As on a device they outlive the
// run: their state is kept in the data folder ("local_notifications.json").
// The game reaches them only on a platform set as the iPhone; this stand-in
// does what it is told wherever it runs.
class LocalNotifications {
public:
    static constexpr const char* kFileName = "local_notifications.json";

    static void registerForPushNotification();
    // Payload keys and values by position; `pyloadCount` of them are read
    // (fewer when the arrays are shorter).
    static void addLocalNotification(const std::string& message, int fireAfterSecond, int intervalTypeValue,
                                     int pyloadCount, const std::vector<std::string>& pyloadKeys,
                                     const std::vector<std::string>& pyloadValues);
    static void alertLocalNotification(const std::string& message, int pyloadCount,
                                       const std::vector<std::string>& pyloadKeys,
                                       const std::vector<std::string>& pyloadValues);
    static void setBadgeNumber(int number);
    static void cancelAllLocalNotifications();

    // A damaged file is logged and reads as a device with nothing shown.
    static LocalNotificationsState State();
    static std::vector<LocalNotification> Pending() { return State().pending; }
};

}  // namespace tarnvale::platform
