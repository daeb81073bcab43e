#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "units/Enemy.h"
#include "units/EnemyType.h"

namespace tarnvale {

class Timer;

// An enemy that, each cooldown, stops to heal the enemies around it.
class Ork final : public Enemy {
public:
    struct Settings : Enemy::Settings {
        float restoreHealthRange = 5;
        float restoreHealtCoef = 0.1f;
        // 0 or less switches the heal off.
        float restoreHealtInterval = 10;
    };
    void Configure(const Settings& settings) {
        Enemy::Configure(settings);
        restoreHealthRange_ = settings.restoreHealthRange;
        restoreHealtCoef_ = settings.restoreHealtCoef;
        restoreHealtInterval_ = settings.restoreHealtInterval;
    }

    std::string Type() const override { return ToString(EnemyType::Ork); }
    void Spawn() override;
    void Death() override;

    // Made on first use; null outside a level with a timer manager.
    Timer* CooldownAbility();
    // Between the cooldown's end and the heal.
    [[nodiscard]] bool CanActivateAbility();
    void ActivateAbility();
    void StartAbility(Timer& timer);

protected:
    void EnemyDestroy() override;

private:
    [[nodiscard]] bool HealIsOn() const { return restoreHealtInterval_ > 0; }
    void RestartCooldown();
    void ReleaseAbility();

    float restoreHealthRange_ = 5;
    float restoreHealtCoef_ = 0.1f;
    float restoreHealtInterval_ = 10;
    engine::Ref<Timer> cooldownAbility_;

    // Renewed on every spawn so that one of each stays.
    engine::ListenHandle onActivateAbility_;
    engine::ListenHandle onStartAbility_;
    engine::ListenHandle onAbilityBreak_;
};

}  // namespace tarnvale
