#pragma once

#include <nlohmann/json_fwd.hpp>

#include "online/TroubleBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// A trouble that runs for a while after each use and then ends by itself:
// active exactly while its activity timer runs, and not usable again until
// the activity is over.
class TroubleLongBase : public TroubleBase {
public:
    // Raised when an activity ends, after its timer stopped.
    engine::Event<void(TroubleLongBase&)> OnTroubleDeactivated;
    // Seconds left of the running activity, once a frame.
    engine::Event<void(float)> OnTroubleActivityProgressChange;

    [[nodiscard]] bool IsAvailableToUse() const override;
    [[nodiscard]] bool IsActive() const override { return IsRunning(activityTimer_); }
    // Ends a running activity at once; the end is reported also when none ran.
    virtual void Stop();

protected:
    virtual Timer* ActivityTimer() = 0;
    void ActivityEnded();
    void ActivityRemainingTime(float seconds);

    engine::Ref<Timer> activityTimer_;
};

// The hero troubles: each use runs for `activityTime` seconds of game time.
class HeroTroubleBase : public TroubleLongBase {
public:
    struct Settings : TroubleBase::Settings {
        float activityTime = 0;
    };
    void Configure(const Settings& settings);

    float ActivityTime() const { return activityTime_; }
    [[nodiscard]] bool TryUse() override { return UseWithTimer(ActivityTimer(), activityTime_); }

protected:
    Timer* ActivityTimer() override;

private:
    float activityTime_ = 0;
};

void to_json(nlohmann::json& j, const HeroTroubleBase::Settings& settings);
void from_json(const nlohmann::json& j, HeroTroubleBase::Settings& settings);

}  // namespace tarnvale
