#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "units/Enemy.h"
#include "units/EnemyBossType.h"

namespace tarnvale {

class Damage;

// An enemy with two kinds of attack: regular ones and, as the hit counter
// comes round, a super attack played as its own clip whose first custom
// event lands the super hit. Each kind has its own multiplier, stun and
// damage over time. A boss is never stunned.
class EnemyBoss : public Enemy {
public:
    // What one kind of attack adds to its damage order.
    struct HitData {
        int damageMultiplier = 1;
        bool setStun = false;
        // A fraction 0..1 of the hits of this kind.
        float setStunChancePercent = 0;
        float stunDuration = 0;
        bool setDamagePerSecond = false;
        std::string damageClass;
        int fullDamage = 0;
        int setDamageDuration = 0;

        static constexpr int kStansLength = 100;
        // The current stun sequence; the first try builds it.
        std::vector<bool> stans = std::vector<bool>(kStansLength, false);
        int stanCounter = kStansLength;

        int DamageMultiplier() const { return damageMultiplier; }
        // Over every hundred tries the number of stuns is fixed by the chance.
        void TrySetStunEffect(tarnvale::Damage& damage);
        void TrySetDamagePerSecond(tarnvale::Damage& damage);
    };

    struct Settings : Enemy::Settings {
        HitData regularHit;
        HitData superHit;
        // At least 1.
        int superHitNumber = 1;
    };
    void Configure(const Settings& settings) {
        Enemy::Configure(settings);
        regularHit_ = settings.regularHit;
        superHit_ = settings.superHit;
        superHitNumber_ = settings.superHitNumber;
    }

    // An effect is stopped this long after its duration.
    static constexpr float kEffectStopDelay = 0.1f;

    tarnvale::PersonType PersonType() const override { return PersonType::Boss; }
    [[nodiscard]] bool IsStun() override { return false; }

    void Init(const engine::Template* parameters, const EnemyCost& costs, float visualRange, Route* route,
              const SpawnPoint& spawnPoint, const std::vector<CastBase*>& casts, float parametersCoef = 1.0f) override;
    float TakeDamage(const DamageInfo& damageInfo) override;
    [[nodiscard]] bool AttackProcessing(GamePerson* attackPerson) override;
    void ShotActivate() override;
    void AttackHit() override;
    virtual void AttackSuperHit();
    // Plays the effect and stops it once its duration (and a little) is over.
    virtual void ActivateEffect(engine::ParticleEmitter* effect);

    int HitCounter() const { return hitCounter_; }
    int SuperHitNumber() const { return superHitNumber_; }
    HitData& RegularHit() { return regularHit_; }
    HitData& SuperHit() { return superHit_; }

protected:
    virtual engine::Routine ActivateEffectSteps(engine::Ref<engine::ParticleEmitter> effect);
    // The enemy's order for the last target, scaled and dressed by one kind of hit.
    std::shared_ptr<tarnvale::Damage> HitOrder(HitData& hit);
    void QueueHit(std::shared_ptr<tarnvale::Damage> damage);
    void CountHit() { ++hitCounter_; }

    // Checks the hit settings, then the kind's part.
    void EnemyCreate() final;
    void EnemyStart() final { BossStart(); }
    void EnemyUpdate() final { BossUpdate(); }
    // The kind's part, then the boss stops its routines.
    void EnemyDestroy() final;

    // Hooks of the boss kinds; empty here.
    virtual void BossCreate() {}
    virtual void BossStart() {}
    virtual void BossUpdate() {}
    virtual void BossDestroy() {}

private:
    HitData regularHit_;
    HitData superHit_;
    int superHitNumber_ = 1;
    int hitCounter_ = 0;

    // Renewed on every Init so that one stays.
    engine::ListenHandle onSuperHit_;
};

}  // namespace tarnvale
