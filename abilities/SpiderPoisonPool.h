#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/TargetTapAbility.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class AbilitiesParticleSystem;
class Timer;

// A pool of poison at a tapped point: every second it lasts, each enemy in
// it is struck. It cannot be cast again while it lasts; without a length it
// lasts until the ability is stopped.
class SpiderPoisonPool final : public TargetTapAbility {
public:
    struct Settings : AbilityBase::Settings {
        engine::Ref<AbilitiesParticleSystem> poolEffect;
    };
    void Configure(const Settings& settings);

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }
    [[nodiscard]] bool IsActive() override;
    void Stop() override;
    void Reset() override;
    void Destroy() override;

    // Made on first use, in game time; nullptr without a timer manager.
    Timer* ActiveTimer();
    void ActiveEnd(Timer& timer);
    void CheckField();

    const engine::Vector3& TargetPosition() const { return targetPosition_; }
    AbilitiesParticleSystem* PoolEffect() const { return poolEffect_.Get(); }

protected:
    Facing FacesTarget() const override { return Facing::OwnHeight; }
    [[nodiscard]] bool TakesRoutedTaps() const override { return true; }
    void OnTouchToObject(engine::GameObject& touched) override;
    void OnTouchToPoint(const engine::Vector3& point) override;
    void TakeEffect() override;

private:
    engine::Ref<AbilitiesParticleSystem> poolEffect_;
    engine::Vector3 targetPosition_{0, 0, 0};
    engine::Ref<Timer> activeTimer_;
    engine::ListenHandle checkField_;
};

void to_json(nlohmann::json& j, const SpiderPoisonPool::Settings& settings);
void from_json(const nlohmann::json& j, SpiderPoisonPool::Settings& settings);

}  // namespace tarnvale
