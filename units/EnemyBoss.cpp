/*
 * Runs a boss's attacks: AttackProcessing counts them and picks a regular or super animation, and
 * the animator's events come back as AttackHit, ShotActivate or AttackSuperHit. These build a
 * damage order through HitOrder, with the multiplier, stun and lasting damage of the matching
 * HitData. EnemyCreate corrects settings that the counter and the stun draw rely on.
 */
#include "units/EnemyBoss.h"

#include <utility>

#include "abilities/StatusEffects.h"
#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/Dice.h"
#include "units/EnemyAnimation.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

// ---- hit data ---------------------------------------------------------------

void EnemyBoss::HitData::TrySetStunEffect(tarnvale::Damage& damage) {
    if (!setStun) return;
    // Stuns are drawn in blocks of kStansLength hits. The counter walks through the block, and a
    // new one is drawn when it reaches the end.
    if (++stanCounter >= kStansLength) {
        stanCounter = 0;
        stans = Dice::GetSequenceOfEvents(setStunChancePercent, static_cast<float>(kStansLength));
    }
    // The size check covers a sequence that is empty or shorter than the block; such hits carry no
    // stun.
    if (stanCounter < static_cast<int>(stans.size()) && stans[static_cast<std::size_t>(stanCounter)]) {
        damage.AddEffects(StatusEffects::Stun(stunDuration));
    }
}

void EnemyBoss::HitData::TrySetDamagePerSecond(tarnvale::Damage& damage) {
    if (!setDamagePerSecond) return;
    GamePerson* aggressor = damage.Aggressor();
    auto properties = std::make_shared<DamageProperties>();
    (*properties)[std::string("DamageClass")] = damageClass;
    // The attacker's damage type wins; the order's own type serves when there is no attacker.
    const DamageTypeEnum type = aggressor != nullptr ? aggressor->DamageType() : damage.Type();
    // Create logs and gives nothing for a duration that would never end.
    if (auto effect = StatusEffects::DamagePerSecond(static_cast<float>(setDamageDuration),
                                                     static_cast<float>(fullDamage), aggressor, properties, type)) {
        damage.AddEffects(std::move(effect));
    }
}

// ---- start --------------------------------------------------------------------

void EnemyBoss::EnemyCreate() {
    // The counter is taken modulo this number, so zero would divide by zero.
    if (superHitNumber_ < 1) {
        Console::Error("EnemyBoss", "OnCreate()", GetGameObject().Name(), "superHitNumber", superHitNumber_,
                       "must be at least 1; 1 is used");
        superHitNumber_ = 1;
    }
    // The sequence builder would take a negative share as a positive one.
    for (auto [hit, name] : {std::pair{&regularHit_, "regularHit"}, std::pair{&superHit_, "superHit"}}) {
        // The loop holds pointers to the boss's own hit data, so the correction lasts. A chance of
        // 1.5 becomes 1 and -0.2 becomes 0; NaN fails the range check and also becomes 0.
        const float chance = hit->setStunChancePercent;
        if (chance >= 0 && chance <= 1) continue;
        const float kept = chance > 1 ? 1.0f : 0.0f;
        Console::Error("EnemyBoss", "OnCreate()", GetGameObject().Name(), name, "setStunChancePercent", chance,
                       "is not a fraction 0..1;", kept, "is used");
        hit->setStunChancePercent = kept;
    }
    BossCreate();
}

void EnemyBoss::Init(const engine::Template* parameters, const EnemyCost& costs, float visualRange, Route* route,
                     const SpawnPoint& spawnPoint, const std::vector<CastBase*>& casts, float parametersCoef) {
    Enemy::Init(parameters, costs, visualRange, route, spawnPoint, casts, parametersCoef);
    // Dropped even when there is no animator, so no listener from an earlier Init survives and a
    // super hit lands once.
    Drop(onSuperHit_);
    if (EnemyAnimation* animator = Animator()) {
        onSuperHit_ = Listen(animator->OnCustomOneCall, [this] { AttackSuperHit(); });
    }
}

// ---- damage received ----------------------------------------------------------

float EnemyBoss::TakeDamage(const DamageInfo& damageInfo) {
    // Checked here as well as in the base, so that the effects of a server-driven boss do not
    // react to the hit.
    if (IsServerControlled()) return 0;
    // The effects go first, and the base works with the damage info they return.
    return Enemy::TakeDamage(EffectsContainer().Hit(damageInfo));
}

// ---- attack -------------------------------------------------------------------

bool EnemyBoss::AttackProcessing(GamePerson* attackPerson) {
    if (ManualLockAttack()) return false;
    // The boss turns to its target even while it waits out the pause between attacks; only a
    // manual lock stops that too.
    if (attackPerson != nullptr) FaceTowards(*attackPerson, false);
    if (!CanAttack()) return false;
    SetLastTarget(attackPerson);
    if (!IsValidLastTarget() || IsServerControlled()) return true;
    // Counted here and again when the hit lands: the super attacks come
    // round faster than every superHitNumber-th attack, as designed.
    ++hitCounter_;
    // With superHitNumber_ at 5, a counter starting at 0 and each attack landing once, the counter
    // reads 1, 3 and 5 at the first three attacks, so the third is super.
    const AttackTypeEnum type = hitCounter_ >= superHitNumber_ ? AttackTypeEnum::First : AttackTypeEnum::Default;
    if (EnemyAnimation* animator = Animator())
        (void)animator->Attack(type);  // a refused attack animation changes nothing here
    ActionExtension::SafeInvoke(OnStartAttackAnimation, *this, type);
    // Keeps the excess and does not reset to zero: 5 becomes 0, but 6 becomes 1 and brings the
    // next super attack closer.
    hitCounter_ %= superHitNumber_;
    TurnOffAttack();
    return true;
}

// Needs a valid last target. Call it once per hit, since each call moves the stun sequence on. The
// multiplier applies on top of the difficulty already included by InflictDamage.
std::shared_ptr<tarnvale::Damage> EnemyBoss::HitOrder(HitData& hit) {
    std::shared_ptr<tarnvale::Damage> damage = InflictDamage(LastTarget());
    damage->SetAmount(damage->Amount() * static_cast<float>(hit.DamageMultiplier()));
    hit.TrySetStunEffect(*damage);
    hit.TrySetDamagePerSecond(*damage);
    return damage;
}

void EnemyBoss::QueueHit(std::shared_ptr<tarnvale::Damage> damage) {
    if (AttackManager* attacks = AttackManager::ExistingInstance()) attacks->Hit(std::move(damage));
}

void EnemyBoss::AttackHit() {
    if (!IsValidLastTarget()) return;
    QueueHit(HitOrder(regularHit_));
    ++hitCounter_;
}

void EnemyBoss::ShotActivate() {
    if (!IsValidLastTarget() || !ShotTemplate().IsSet()) return;
    ShotObject* projectile = SpawnShot();
    if (projectile == nullptr) return;
    projectile->Init(HitOrder(regularHit_));
    projectile->StartFlight();
    // A shot is counted when it is launched, not when it strikes.
    ++hitCounter_;
}

void EnemyBoss::AttackSuperHit() {
    if (!IsValidLastTarget()) return;
    QueueHit(HitOrder(superHit_));
    ++hitCounter_;
}

// ---- effects ------------------------------------------------------------------

void EnemyBoss::ActivateEffect(engine::ParticleEmitter* effect) {
    if (effect == nullptr) return;
    StartRoutine(ActivateEffectSteps(engine::Ref<engine::ParticleEmitter>(effect)));
}

// The reference is taken by value so that the routine keeps its own copy across the wait.
engine::Routine EnemyBoss::ActivateEffectSteps(engine::Ref<engine::ParticleEmitter> effect) {
    engine::ParticleEmitter* emitter = effect.Get();
    if (emitter == nullptr) co_return;
    emitter->Play();
    co_await engine::WaitSeconds{emitter->Duration() + kEffectStopDelay};
    // Read again after the wait, because the emitter may have been destroyed in the meantime.
    if (engine::ParticleEmitter* still = effect.Get()) still->Stop();
}

void EnemyBoss::EnemyDestroy() {
    BossDestroy();
    // Routines are stopped after the kind's own hook, so one started by BossDestroy does not
    // outlive the boss.
    StopAllRoutines();
    Drop(onSuperHit_);
}

}  // namespace tarnvale
