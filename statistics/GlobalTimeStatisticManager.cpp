/*
 * Counts unscaled frame time in memory and moves it to the stored preferences in steps of 600
 * seconds, with the remainder written on quit. SaveActivityTime takes seconds that are not stored
 * yet, adds them to the stored total and reports to analytics when the total enters a new whole
 * hour.
 */
#include "statistics/GlobalTimeStatisticManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/flow/Startup.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "social/AnalyticsManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(GlobalTimeStatisticManager);

void GlobalTimeStatisticManager::OnCreate() {
    engine::KeepAcrossScenes(GetGameObject());
    Listen(Startup::OnCheckManagers, [](Startup::ExistingManagers& existing) {
        existing.globalTimeStatistic = existing.globalTimeStatistic || IsInstanceExist();
    });
    lastTime_ = engine::StoredPreferences::GetFloat(activityKey, 0.0f);
}

void GlobalTimeStatisticManager::OnUpdate() {
    activityTime_ += engine::Time::UnscaledDeltaTime();
    if (activityTime_ >= kSaveEverySeconds) {
        SaveActivityTime(kSaveEverySeconds);
        // Subtracts instead of zeroing, so the last frame's overshoot still counts: 600.02 leaves
        // 0.02 for the next step.
        activityTime_ -= kSaveEverySeconds;
    }
}

void GlobalTimeStatisticManager::OnApplicationQuit() {
    SaveActivityTime(activityTime_);
    // A second quit message must not add the same seconds again.
    activityTime_ = 0.0f;
}

void GlobalTimeStatisticManager::SaveActivityTime(float time) {
    engine::StoredPreferences::SetFloat(activityKey, lastTime_ + time);
    lastTime_ = engine::StoredPreferences::GetFloat(activityKey, 0.0f);
    const float hours = lastTime_ / 3600.0f;
    // Once per whole hour of the total: the hour last reported is kept.
    const int wholeHours = static_cast<int>(std::floor(hours));
    // With 3500 s stored, a step of 600 gives 4100 s, about 1.14 hours: hour 1 is new, so it is
    // stored and sent. The next total, 4700 s, is still in hour 1 and sends nothing.
    if (engine::StoredPreferences::GetInt(hourKey, 0) < wholeHours) {
        engine::StoredPreferences::SetInt(hourKey, wholeHours);
        nlohmann::ordered_json properties;
        properties["time"] = hours;
        AnalyticsManager::LogEvent("Activity Time", properties, AnalyticsPlugins::Both);
    }
    if (!engine::StoredPreferences::Save()) {
        Console::Error("GlobalTimeStatisticManager", "SaveActivityTime()", "the stored preferences were not written");
    }
}

}  // namespace tarnvale
