#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "units/EnemyBoss.h"

namespace tarnvale {

class Timer;

// A boss whose super attack is an area blow around the spot where its target
// stood. The blow strikes on its timer's minute tick: the timer's count runs
// on from blow to blow, so only the blow in which it passes a whole minute
// deals its damage.
class MamontBoss final : public EnemyBoss {
public:
    struct Settings : EnemyBoss::Settings {
        float rangeDestruction = 10;
        float duration = 4;
        engine::Ref<engine::ParticleEmitter> superAttackEffect;
    };
    void Configure(const Settings& settings) {
        EnemyBoss::Configure(settings);
        rangeDestruction_ = settings.rangeDestruction;
        duration_ = settings.duration;
        superAttackEffect_ = settings.superAttackEffect;
    }

    // The blow's effect shows this high above its centre.
    static constexpr float kEffectHeight = 7.0f;

    std::string Type() const override { return ToString(EnemyBossType::Mamont); }
    void AttackSuperHit() override;
    // Made on first use; null outside a level with a timer manager.
    Timer* SuperHitTimer();
    void ActivateSuperHit();
    void SuperHitTick();
    void EndSuperHit(Timer& timer);
    const engine::Vector3& LastPositionTarget() const { return lastPositionTarget_; }

private:
    float rangeDestruction_ = 10;
    float duration_ = 4;
    engine::Ref<engine::ParticleEmitter> superAttackEffect_;
    engine::Vector3 lastPositionTarget_{0, 0, 0};
    engine::Ref<Timer> superHitTimer_;
};

}  // namespace tarnvale
