#pragma once

#include "abilities/AllyAbilityBase.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Timer;

// The partner snake's invisibility, replayed: from its moment it counts as
// active for TIME seconds of game time. The ally's models and collider are
// left as they are, and the ally never reports itself invisible.
class AllySnakeInvisibility final : public AllyAbilityBase {
public:
    using Settings = AllyAbilityBase::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
    // While its timer runs and is not paused.
    [[nodiscard]] bool IsActive() override;
    bool IsInvisible() override { return IsActive(); }
    [[nodiscard]] bool Run() override { return RunOnAnimationEvent(true); }
    void Stop() override;
    void Reset() override;
    void Destroy() override;

protected:
    void ActivateAbility() override;

private:
    Timer* ActiveTimer();
    void TimeOut();
    void StopTimer();

    engine::Ref<Timer> activeTimer_;
};

}  // namespace tarnvale
