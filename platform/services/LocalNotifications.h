#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace tarnvale::platform {

// One notification the device would show at its time.
struct LocalNotification {
    std::string message;
    std::chrono::system_clock::time_point fireTime;
    // 0 for a notification that fires once.
    std::chrono::seconds repeatInterval{0};
    std::string payload;
};

// The device's local notifications. As on a device they outlive the run:
// the pending ones are kept in the data folder ("local_notifications.json")
// until everything is cancelled.
class LocalNotifications {
public:
    static constexpr const char* kFileName = "local_notifications.json";

    static void Schedule(const LocalNotification& notification);
    static void CancelAll();
    // A damaged file is logged and reads as none pending.
    static std::vector<LocalNotification> Pending();
};

}  // namespace tarnvale::platform
