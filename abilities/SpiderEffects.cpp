/*
 * Implements three effects carried by a unit: a poison that explodes on the carrier's death, a
 * slowing web, and a bite that hurts the carrier while healing the biter. Start binds an effect to
 * its carrier, and End releases its subscriptions and any visual it owns. Bomb and cobwebs listen
 * for the carrier's death, the bite for the aggressor's. Units and visuals are held by references
 * looked up at each use, since they may vanish before the effect does.
 */
#include "abilities/SpiderEffects.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

#include "abilities/AbilityBase.h"
#include "abilities/AreaStrike.h"
#include "abilities/PooledCopy.h"
#include "combat/AttackManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/GamePerson.h"

namespace tarnvale {

namespace {

// The poisons of the spider are never dodged and never answered.
std::shared_ptr<DamageProperties> ForcedPassive() {
    // Each effect builds one such table in its constructor and passes it with each of its periodic
    // hits.
    auto table = std::make_shared<DamageProperties>();
    (*table)[std::string(AttackManager::DAMAGE_FORCED)] = true;
    (*table)[std::string(AttackManager::DAMAGE_PASSIVE)] = true;
    return table;
}

// The reference is cleared first, so a second call finds nothing and returns; the several paths
// that end an effect can all call this.
void StopAndDestroy(engine::Ref<AbilitiesParticleSystem>& visual) {
    AbilitiesParticleSystem* shown = visual.Get();
    visual.Reset();
    if (shown == nullptr) return;
    shown->Stop();
    engine::Destroy(&shown->GetGameObject());
}

// Copies the position alone, so the visual does not turn with the unit and is not parented to it.
void Follow(AbilitiesParticleSystem* visual, const GamePerson& owner) {
    if (visual != nullptr) visual->GetTransform().SetPosition(owner.GetTransform().Position());
}

}  // namespace

// ---- poison bomb

EffectSpiderPoisonBomb::EffectSpiderPoisonBomb(float radius, float explosionDamage, float periodic,
                                               GamePerson* aggressor, AbilitiesParticleSystem* smokeEffect,
                                               engine::TemplateRef explosionTemplate, AbilityBase* setUpFrom)
    : radiusOfExplosion(radius),
      damageOfExplosion(explosionDamage),
      periodicDamage(periodic),
      agressor(aggressor),
      smoke(smokeEffect),
      explosionEffectTemplate(std::move(explosionTemplate)),
      setUpFrom_(setUpFrom),
      properties(ForcedPassive()) {}

EffectSpiderPoisonBomb::~EffectSpiderPoisonBomb() = default;

void EffectSpiderPoisonBomb::Start(GamePerson& carrier) {
    owner = carrier;
    // Starting again keeps the subscription already held, so one death brings one explosion.
    if (!onOwnerDeath_.IsHeld())
        onOwnerDeath_ = carrier.OnDeath.Subscribe([this](GamePerson& dead) { OwnerDead(dead); });
    poisoning_ = true;
    if (AbilitiesParticleSystem* shown = smoke.Get()) shown->Play();
}

void EffectSpiderPoisonBomb::Update(GamePerson& carrier) { Follow(smoke.Get(), carrier); }

void EffectSpiderPoisonBomb::AdvanceTime(float gameStep) {
    if (!poisoning_) return;
    // A negative step counts as zero, so the accumulated time cannot run backwards.
    secondAccumulator_ += std::max(0.0f, gameStep);
    if (secondAccumulator_ < 1.0f) return;
    // Drops the whole seconds and keeps the fraction: 0.7 plus a step of 0.5 makes 1.2, which
    // gives one hit and leaves 0.2. A long step of 3.4 from zero still gives one hit and leaves
    // 0.4.
    secondAccumulator_ -= std::floor(secondAccumulator_);
    PoisonStep();
}

void EffectSpiderPoisonBomb::PoisonStep() {
    AttackManager* attacks = AttackManager::Instance();
    if (attacks == nullptr) return;
    attacks->Hit(agressor.Get(), owner.Get(), DamageTypeEnum::Magic, periodicDamage, {}, {}, DamageEffects{},
                 properties);
}

// Explodes where the carrier died. The victims are gathered before any hit lands, then the visual
// plays, the hits are dealt, the smoke goes, and the removal event is raised last, once the effect
// has finished with its own state.
void EffectSpiderPoisonBomb::OwnerDead(GamePerson& carrier) {
    onOwnerDeath_ = {};
    const engine::Vector3 centre = carrier.GetTransform().Position();
    std::vector<GamePerson*> struck =
        AreaStrike::EnemiesInRange(AreaStrike::EnemiesAround(centre, radiusOfExplosion), centre, radiusOfExplosion);
    // The dead carrier is not a target of its own explosion.
    std::erase(struck, &carrier);
    // The shared template stays untouched: only the pool's copy is set up and played.
    if (auto* explosion =
            TakePooledCopy<AbilitiesParticleSystem>(explosionEffectTemplate, centre, "EffectSpiderPoisonBomb")) {
        if (AbilityBase* ability = setUpFrom_.Get()) explosion->SettingUPSystem(*ability);
        explosion->Play(explosion->AutoDestroyTime());
    }
    if (AttackManager* attacks = AttackManager::Instance()) {
        for (GamePerson* enemy : struck) {
            // The blast passes an empty table, unlike the periodic poison, so it is not marked as
            // forced or passive.
            attacks->Hit(agressor.Get(), enemy, DamageTypeEnum::Magic, damageOfExplosion, {}, {}, DamageEffects{},
                         std::make_shared<DamageProperties>());
        }
    }
    StopSmoke();
    OnRemoveEffectEvent();
}

void EffectSpiderPoisonBomb::StopSmoke() { StopAndDestroy(smoke); }

void EffectSpiderPoisonBomb::End(GamePerson& /*owner*/) {
    // Whatever ended the bomb, it neither poisons nor explodes any more.
    onOwnerDeath_ = {};
    poisoning_ = false;
    StopSmoke();
}

// A unit keeps the bomb it already has: another of the same kind is answered with nullptr, and any
// other effect passes through unchanged.
std::shared_ptr<EffectBase> EffectSpiderPoisonBomb::ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) {
    if (newEffect && IsSameKind(*newEffect)) {
        // The dropped bomb's smoke would otherwise hang in the air.
        auto& dropped = static_cast<EffectSpiderPoisonBomb&>(*newEffect);
        StopAndDestroy(dropped.smoke);
        return nullptr;
    }
    return newEffect;
}

// ---- sticky cobwebs

EffectSpiderStickyCobwebs::EffectSpiderStickyCobwebs(float movement, float attack, AbilitiesParticleSystem* visual)
    : movementSlowdown(movement), attackSlowdown(attack), visualEffect(visual) {}

// Cobwebs that never reached a unit (it died of the hit) leave no visual behind.
EffectSpiderStickyCobwebs::~EffectSpiderStickyCobwebs() {
    // Once started, the visual is removed by End or OwnerDead, so the destructor steps in just for
    // cobwebs without a Start.
    if (!started_) DropVisual();
}

void EffectSpiderStickyCobwebs::Start(GamePerson& carrier) {
    started_ = true;
    if (!onOwnerDeath_.IsHeld())
        onOwnerDeath_ = carrier.OnDeath.Subscribe([this](GamePerson& dead) { OwnerDead(dead); });
    if (AbilitiesParticleSystem* shown = visualEffect.Get()) shown->Play();
}

void EffectSpiderStickyCobwebs::Update(GamePerson& carrier) { Follow(visualEffect.Get(), carrier); }

void EffectSpiderStickyCobwebs::End(GamePerson& /*owner*/) {
    onOwnerDeath_ = {};
    DropVisual();
}

void EffectSpiderStickyCobwebs::DropVisual() { StopAndDestroy(visualEffect); }

void EffectSpiderStickyCobwebs::OwnerDead(GamePerson& /*carrier*/) {
    onOwnerDeath_ = {};
    DropVisual();
    OnRemoveEffectEvent();
}

// The running cobwebs stay and the newcomer is refused, its visual removed at once. Neither the
// slowdown values nor anything else is merged from it.
std::shared_ptr<EffectBase> EffectSpiderStickyCobwebs::ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) {
    if (newEffect && IsSameKind(*newEffect)) {
        static_cast<EffectSpiderStickyCobwebs&>(*newEffect).DropVisual();
        return nullptr;
    }
    return newEffect;
}

// ---- bite

EffectSpiderBite::EffectSpiderBite(GamePerson* aggressor, int regeneration, float damage, float effectDuration)
    : EffectByTimer(effectDuration),
      agressor(aggressor),
      valueOfDamage(damage),
      valueOfRegeneration(regeneration),
      properties(ForcedPassive()) {
    // Subscribed at construction and not in Start, so the biter's death is noticed even before the
    // bite is started. Without an aggressor there is nothing to listen to.
    if (aggressor != nullptr) {
        onAggressorDeath_ = aggressor->OnDeath.Subscribe([this](GamePerson&) { AggressorDead(); });
    }
}

void EffectSpiderBite::Start(GamePerson& carrier) {
    EffectByTimer::Start(carrier);
    // DamageStep reads its victim from here, so until Start has run it has no carrier to hit.
    owner = carrier;
}

void EffectSpiderBite::DamageStep() {
    if (AttackManager* attacks = AttackManager::Instance()) {
        attacks->Hit(agressor.Get(), owner.Get(), DamageTypeEnum::Magic, valueOfDamage, {}, {}, DamageEffects{},
                     properties);
    }
    // The healing is a fixed amount, independent of the damage dealt, and is skipped once the
    // biter no longer exists.
    if (GamePerson* biter = agressor.Get()) biter->AddHealth(valueOfRegeneration);
}

void EffectSpiderBite::AggressorDead() {
    onAggressorDeath_ = {};
    StopEffect();
}

// The subscription is released here and in End as well, so the biter's later death does not stop
// an effect that is already over.
void EffectSpiderBite::StopEffect() {
    onAggressorDeath_ = {};
    EffectByTimer::StopEffect();
}

void EffectSpiderBite::End(GamePerson& carrier) {
    onAggressorDeath_ = {};
    EffectByTimer::End(carrier);
}

}  // namespace tarnvale
