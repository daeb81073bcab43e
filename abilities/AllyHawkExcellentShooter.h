#pragma once

#include "abilities/AllyAbilityBase.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

class Timer;

// The partner hawk's sharpshooting, replayed: from its moment an effect
// hangs over the ally for DURATION seconds of game time.
class AllyHawkExcellentShooter final : public AllyAbilityBase {
public:
    struct Settings : AllyAbilityBase::Settings {
        engine::Ref<engine::ParticleEmitter> abilityEffect;
    };
    void Configure(const Settings& settings);

    // The effect hangs this high above the ally.
    static constexpr float kEffectHeight = 4.0f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }
    [[nodiscard]] bool IsActive() override;
    bool Run() override { return RunOnAnimationEvent(false); }
    void Stop() override;
    void Reset() override;
    void Destroy() override;

protected:
    void ActivateAbility() override;
    void OnUpdate() override;

private:
    // Made on first use, from the timer manager; nullptr, logged, without one.
    Timer* ActiveTimer();
    void TimeOut();
    void EffectOn();
    void EffectOff();
    void StopTimer();

    engine::Ref<engine::ParticleEmitter> abilityEffect_;
    engine::Ref<engine::Transform> effectTransform_;
    engine::Ref<Timer> activeTimer_;
};

void to_json(nlohmann::json& j, const AllyHawkExcellentShooter::Settings& settings);
void from_json(const nlohmann::json& j, AllyHawkExcellentShooter::Settings& settings);

}  // namespace tarnvale
