#pragma once

#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// Adds up the real time the application runs, keeps the total in the stored
// preferences and tells the analytics service once per hour of the total.
// Outlives scene switches.
class GlobalTimeStatisticManager final : public SingletonComponent<GlobalTimeStatisticManager> {
public:
    static constexpr const char* hourKey = "LASTP_HOUR";
    static constexpr const char* activityKey = "ACTIVITY_TIME";
    // Seconds counted in memory before they go to the preferences.
    static constexpr float kSaveEverySeconds = 600.0f;

    void SaveActivityTime(float time);
    float ActivityTime() const { return activityTime_; }
    float LastTime() const { return lastTime_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationQuit() override;

private:
    float activityTime_ = 0.0f;
    float lastTime_ = 0.0f;
};

}  // namespace tarnvale
