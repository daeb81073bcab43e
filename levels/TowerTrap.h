#pragma once

#include <memory>
#include <vector>

#include "levels/Trap.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class EnemyManager;
class Hero;
class Timer;

// A trap that shoots the nearest enemy in range while it works. The hero
// switches it on by standing in its area; it works while he stays and for
// its maximum health in seconds after he leaves. Its aura shows the area it
// is switched on from while idle and the range it shoots to while working.
class TowerTrap final : public Trap {
public:
    struct Settings : Trap::Settings {
        engine::Ref<engine::ParticleEmitter> attackRangeAura;
        // Radius of the area the hero switches it on from.
        float activateTrapRange = 0;
        engine::Color activateTrapAuraColor{1, 1, 1, 1};
        engine::Color attackRangeAuraColor{1, 1, 1, 1};
    };
    void Configure(const Settings& settings) {
        ConfigureTrap(settings);
        settings_ = settings;
    }

    // The share of the hero's damage one shot deals.
    static constexpr float DAMAGE_COEF = 0.75f;
    static constexpr float RotationSpeed = 2.0f;

    engine::Event<void()> OnAttackSound;

    float Damage() override { return shotDamage_; }
    int AttackRange() override { return attackRange_; }
    std::shared_ptr<tarnvale::Damage> InflictDamage(GamePerson* target) override;
    void ActivateTrap() override;
    void DeactivateTrap() override;
    void CreateMinimapPoint() override;
    void KilledEnemy() override;

    // The tower's own test, which also asks for range and its pause (it hides the person's).
    [[nodiscard]] bool IsValidLastTarget();
    // The nearest living enemy in range; of equals the earliest of the enemies' list.
    GamePerson* GetNearestTarget();
    void FindEnemies();
    void ShotActivate();
    void AttackHit();
    void TurnOffAttack();
    void TurnOnAttack(Timer& timer);
    void UpdateAuraEffect();
    void UpdateDamageByCurrentGero(Hero& hero);
    void SpawnTower();

protected:
    void PersonCreate() override;
    void TrapStart() override;
    void PersonUpdate() override;
    void TrapDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    Timer* LockAttackTimer();

    Settings settings_;
    float shotDamage_ = 0;
    int attackRange_ = 0;
    std::vector<engine::Ref<GamePerson>> gamePersons_;
    engine::Ref<Timer> lockAttackTimer_;
    engine::Ref<EnemyManager> enemies_;
    engine::ListenHandle lockTimeOut_;
    engine::ListenHandle heroSpawned_;
    engine::ListenHandle shotEnd_;
};

}  // namespace tarnvale
