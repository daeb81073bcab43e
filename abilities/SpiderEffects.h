#pragma once

#include <memory>

#include "combat/DamageInfo.h"
#include "combat/EffectBase.h"
#include "combat/EffectByTimer.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class AbilitiesParticleSystem;
class AbilityBase;
class GamePerson;

// A bomb stuck to an enemy: it poisons its carrier every second and goes off
// when the carrier dies, striking every other enemy around. It has no life
// timer; only the carrier's death or a removal of all its effects ends it.
class EffectSpiderPoisonBomb final : public EffectBase {
public:
    // `setUpFrom`, when given, is the ability the explosion's copy is set up from.
    EffectSpiderPoisonBomb(float radius, float explosionDamage, float periodic, GamePerson* aggressor,
                           AbilitiesParticleSystem* smokeEffect, engine::TemplateRef explosionTemplate,
                           AbilityBase* setUpFrom = nullptr);
    ~EffectSpiderPoisonBomb() override;

    void Start(GamePerson& owner) override;
    void Update(GamePerson& owner) override;
    // Counts its poison seconds on game time.
    void AdvanceTime(float gameStep) override;
    void End(GamePerson& owner) override;
    // One bomb per carrier: a second one is swallowed and changes nothing.
    std::shared_ptr<EffectBase> ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) override;

    float RadiusOfExplosion() const { return radiusOfExplosion; }
    float DamageOfExplosion() const { return damageOfExplosion; }
    float PeriodicDamage() const { return periodicDamage; }
    AbilitiesParticleSystem* Smoke() const { return smoke.Get(); }
    // Its second counter runs: from its start until it ends.
    [[nodiscard]] bool IsPoisoning() const { return poisoning_; }

private:
    void PoisonStep();
    void OwnerDead(GamePerson& carrier);
    void StopSmoke();

    float radiusOfExplosion;
    float damageOfExplosion;
    float periodicDamage;
    engine::Ref<GamePerson> agressor;
    engine::Ref<AbilitiesParticleSystem> smoke;
    engine::TemplateRef explosionEffectTemplate;
    engine::Ref<AbilityBase> setUpFrom_;
    engine::Ref<GamePerson> owner;
    std::shared_ptr<DamageProperties> properties;
    bool poisoning_ = false;
    // Game time towards the next poison second.
    float secondAccumulator_ = 0.0f;
    engine::Subscription onOwnerDeath_;
};

// Cobwebs that slow their carrier's steps and change its attack speed for
// as long as it lives. They do not stack: the first stays.
class EffectSpiderStickyCobwebs final : public EffectBase {
public:
    EffectSpiderStickyCobwebs(float movement, float attack, AbilitiesParticleSystem* visual);
    ~EffectSpiderStickyCobwebs() override;

    void Start(GamePerson& owner) override;
    void Update(GamePerson& owner) override;
    void End(GamePerson& owner) override;
    std::shared_ptr<EffectBase> ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) override;

    float GetMoveSpeed(float baseValue) override { return -(movementSlowdown * baseValue); }
    float GetAttackSpeed(float baseValue) override { return attackSlowdown * baseValue; }

    AbilitiesParticleSystem* VisualEffect() const { return visualEffect.Get(); }

private:
    void OwnerDead(GamePerson& carrier);
    void DropVisual();

    float movementSlowdown;
    float attackSlowdown;
    engine::Ref<AbilitiesParticleSystem> visualEffect;
    bool started_ = false;
    engine::Subscription onOwnerDeath_;
};

// A bite that drains its carrier every second of its life and heals the
// biter by as much; it ends at once when the biter dies.
class EffectSpiderBite final : public EffectByTimer {
public:
    EffectSpiderBite(GamePerson* aggressor, int regeneration, float damage, float effectDuration);

    void Start(GamePerson& owner) override;
    void StopEffect() override;
    void End(GamePerson& owner) override;

protected:
    void SecondTick() override { DamageStep(); }

private:
    void DamageStep();
    void AggressorDead();

    engine::Ref<GamePerson> agressor;
    float valueOfDamage;
    int valueOfRegeneration;
    engine::Ref<GamePerson> owner;
    std::shared_ptr<DamageProperties> properties;
    engine::Subscription onAggressorDeath_;
};

}  // namespace tarnvale
