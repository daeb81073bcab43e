#include "social/NotificationManager.h"

#include <chrono>
#include <utility>

#include "foundation/tools/ActionExtension.h"
#include "platform/services/LocalNotifications.h"
#include "profile/LocalizationExtentions.h"
#include "social/NotificationContainer.h"

namespace tarnvale {

void NotificationManager::AddLocalNotification(const NotificationContainer& container) {
    platform::LocalNotification notification;
    notification.message = LocalizationExtentions::Localized(container.MessageKey());
    notification.fireTime = container.FireTime(std::chrono::system_clock::now());
    notification.repeatInterval = container.RepeatInterval();
    notification.payload = container.Payload();
    platform::LocalNotifications::Schedule(notification);
}

void NotificationManager::ClearAllNotifications() {
    platform::LocalNotifications::CancelAll();
    ActionExtension::SafeInvoke(OnAllNotificationsCanceled);
}

}  // namespace tarnvale
