#pragma once

#include "platform/engine/Event.h"

namespace tarnvale {

class NotificationContainer;

// The game's local notifications, scheduled on the device.
class NotificationManager final {
public:
    static inline engine::StaticEvent<void()> OnAllNotificationsCanceled;

    // Schedules the container's notification with its localised text.
    static void AddLocalNotification(const NotificationContainer& container);
    // Cancels every scheduled one and tells who wants to schedule again.
    static void ClearAllNotifications();
};

}  // namespace tarnvale
