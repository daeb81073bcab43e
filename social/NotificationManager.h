#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Static.h"
#include "social/NotificationContainer.h"

namespace tarnvale {

// The bridge to the device's local notifications. The device is reached only
// on the iPhone; elsewhere only the game's side runs (fire times, the
// cancellation event). Scheduling and clearing need no instance, so the daily
// quests can use them in scenes without the manager.
class NotificationManager final : public SingletonComponent<NotificationManager> {
public:
    struct Settings {
        bool registerByStart = false;
        bool clearByRunApplication = false;
        bool clearByWakeUp = false;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The payload as the device takes it: keys and values by position.
    struct NativeDictionary {
        int numberEntries = 0;
        std::vector<std::string> keys;
        std::vector<std::string> values;

        static NativeDictionary MarshallDictionary(const NotificationContainer::PayloadEntries& dictionary);
        // Each value in its text form ("True", "1.5").
        static NativeDictionary MarshallDictionary(const nlohmann::ordered_json& dictionary);
    };

    // The badge every clear leaves.
    static constexpr int kClearedBadgeNumber = 0;

    static inline engine::StaticEvent<void()> OnAllNotificationsCanceled;

    static void RegisterNotification();
    static void AddLocalNotification(const NotificationContainer& notification);
    static void AddLocalNotification(const std::vector<const NotificationContainer*>& notifications);
    static void AddLocalNotification(const std::string& message, NotificationContainer::LocalDateTime fireTime,
                                     int repeatInterval, const NotificationContainer::PayloadEntries& payload);
    static void AddLocalNotification(const std::string& message, int fireAfterSecond, int intervalTypeValue,
                                     const NotificationContainer::PayloadEntries& pyload);
    static void AlertLocalNotification(const std::string& message,
                                       const NotificationContainer::PayloadEntries& payload);
    static void AlertNowLocalNotification(const std::string& message,
                                          const NotificationContainer::PayloadEntries& pyload);
    static void SetBadgeNumber(int number);
    static void CancelAllLocalNotifications();
    // Cancels every scheduled one and tells who wants to schedule again.
    static void CancelLocalNotifications();
    static void ClearAllNotifications();
    static void ClearLocalNotifications() {}
    static void ClearRemoteNotifications() {}

    static bool ClearedByRunApplication() { return clearedByRunApplication_.Get(); }

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Settings settings_;
    // Once per process, not once per scene.
    static inline engine::Static<bool> clearedByRunApplication_{false};
};

}  // namespace tarnvale
