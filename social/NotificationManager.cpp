#include "social/NotificationManager.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/services/LocalNotifications.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NotificationManager::Settings, registerByStart, clearByRunApplication,
                                                clearByWakeUp)
TARNVALE_REGISTER_COMPONENT(NotificationManager);

namespace {

// Only the iPhone has the device side; elsewhere the calls stop at the game's side.
bool HasNativeNotifications() { return engine::Application::IsIPhone(); }

std::string NotificationValueText(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return std::string(TextFormat::BoolText(value.get<bool>()));
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number_float()) return TextFormat::DoubleText(value.get<double>());
    if (value.is_null()) return {};
    return value.dump();
}

}  // namespace

NotificationManager::NativeDictionary NotificationManager::NativeDictionary::MarshallDictionary(
    const NotificationContainer::PayloadEntries& dictionary) {
    NativeDictionary marshalled;
    if (dictionary.empty()) return marshalled;
    marshalled.keys.reserve(dictionary.size());
    marshalled.values.reserve(dictionary.size());
    for (const auto& [key, value] : dictionary) {
        marshalled.keys.push_back(key);
        marshalled.values.push_back(value);
        ++marshalled.numberEntries;
    }
    return marshalled;
}

NotificationManager::NativeDictionary NotificationManager::NativeDictionary::MarshallDictionary(
    const nlohmann::ordered_json& dictionary) {
    NativeDictionary marshalled;
    if (!dictionary.is_object() || dictionary.empty()) return marshalled;
    for (auto it = dictionary.begin(); it != dictionary.end(); ++it) {
        marshalled.keys.push_back(it.key());
        marshalled.values.push_back(NotificationValueText(it.value()));
        ++marshalled.numberEntries;
    }
    return marshalled;
}

void NotificationManager::RegisterNotification() {
    if (!HasNativeNotifications()) return;
    platform::LocalNotifications::registerForPushNotification();
}

void NotificationManager::AddLocalNotification(const NotificationContainer& notification) {
    AddLocalNotification(notification.Message(), notification.FireTimeFromThisMoment(),
                         static_cast<int>(notification.RepeatInterval()), notification.Payload());
}

void NotificationManager::AddLocalNotification(const std::vector<const NotificationContainer*>& notifications) {
    for (const NotificationContainer* notification : notifications) {
        if (notification != nullptr) AddLocalNotification(*notification);
    }
}

void NotificationManager::AddLocalNotification(const std::string& message,
                                               NotificationContainer::LocalDateTime fireTime, int repeatInterval,
                                               const NotificationContainer::PayloadEntries& payload) {
    RegisterNotification();
    const long long seconds =
        std::chrono::duration_cast<std::chrono::seconds>(fireTime - NotificationContainer::LocalNow()).count();
    // A fire time decades away is clamped rather than wrapped into the past.
    const int fireAfterSecond = static_cast<int>(std::clamp<long long>(seconds, INT_MIN, INT_MAX));
    AddLocalNotification(message, fireAfterSecond, repeatInterval, payload);
}

void NotificationManager::AddLocalNotification(const std::string& message, int fireAfterSecond, int intervalTypeValue,
                                               const NotificationContainer::PayloadEntries& pyload) {
    if (!HasNativeNotifications()) return;
    const NativeDictionary native = NativeDictionary::MarshallDictionary(pyload);
    platform::LocalNotifications::addLocalNotification(message, fireAfterSecond, intervalTypeValue,
                                                       native.numberEntries, native.keys, native.values);
}

void NotificationManager::AlertLocalNotification(const std::string& message,
                                                 const NotificationContainer::PayloadEntries& payload) {
    RegisterNotification();
    AlertNowLocalNotification(message, payload);
}

void NotificationManager::AlertNowLocalNotification(const std::string& message,
                                                    const NotificationContainer::PayloadEntries& pyload) {
    if (!HasNativeNotifications()) return;
    const NativeDictionary native = NativeDictionary::MarshallDictionary(pyload);
    platform::LocalNotifications::alertLocalNotification(message, native.numberEntries, native.keys, native.values);
}

void NotificationManager::SetBadgeNumber(int number) {
    if (!HasNativeNotifications()) return;
    platform::LocalNotifications::setBadgeNumber(number);
}

void NotificationManager::CancelAllLocalNotifications() {
    if (!HasNativeNotifications()) return;
    platform::LocalNotifications::cancelAllLocalNotifications();
}

void NotificationManager::CancelLocalNotifications() {
    CancelAllLocalNotifications();
    ActionExtension::SafeInvoke(OnAllNotificationsCanceled);
}

void NotificationManager::ClearAllNotifications() {
    CancelLocalNotifications();
    SetBadgeNumber(kClearedBadgeNumber);
}

void NotificationManager::OnCreate() {
    if (settings_.registerByStart) RegisterNotification();
    if (settings_.clearByRunApplication && !clearedByRunApplication_.Get()) {
        CancelLocalNotifications();
        SetBadgeNumber(kClearedBadgeNumber);
        clearedByRunApplication_ = true;
    }
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (paused || !settings_.clearByWakeUp) return;
    CancelLocalNotifications();
    SetBadgeNumber(kClearedBadgeNumber);
}

void NotificationManager::OnDestroy() { OnAllNotificationsCanceled.Clear(); }

}  // namespace tarnvale
