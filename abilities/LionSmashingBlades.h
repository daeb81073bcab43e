#pragma once

#include "abilities/AbilityCooldownBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// Blades whirl around the lion for four seconds after the animation's
// event: each whole second every enemy near the lion takes a quarter blow.
class LionSmashingBlades final : public AbilityCooldownBase {
public:
    using Settings = AbilityBase::Settings;

    // Seconds the blades turn, and the share of a full blow each second deals.
    static constexpr float kBladesTime = 4.0f;
    static constexpr float kTickShare = 0.25f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }
    [[nodiscard]] bool Run() override;
    void Destroy() override;

    // The damage-tick timer while the blades turn.
    Timer* TickTimer() const { return activeTimer_.Get(); }

protected:
    // Only the lion's absence stops the blades, not its death.
    void ActivateAbility() override;

private:
    void Tick();
    void StopTicks();

    engine::Ref<Timer> activeTimer_;
    engine::ListenHandle secondTick_;
    engine::ListenHandle timeOut_;
};

}  // namespace tarnvale
