#include "combat/Damage.h"

#include <utility>

namespace tarnvale {

namespace {

// Both run, the one already there first.
DamageCallback Combined(DamageCallback earlier, DamageCallback later) {
    if (!earlier) return later;
    if (!later) return earlier;
    return [first = std::move(earlier), second = std::move(later)](const DamageInfo& info, float amount) {
        first(info, amount);
        second(info, amount);
    };
}

}  // namespace

Damage::Damage() : effects_(std::make_shared<DamageEffects>()), properties_(std::make_shared<DamageProperties>()) {}

Damage::Damage(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
               DamageCallback positiveCallback, DamageCallback negativeCallback)
    : Damage(aggressor, target, type, amount, std::move(positiveCallback), std::move(negativeCallback), {}) {}

Damage::Damage(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
               DamageCallback positiveCallback, DamageCallback negativeCallback, DamageEffects effects)
    : Damage(aggressor, target, type, amount, std::move(positiveCallback), std::move(negativeCallback),
             std::move(effects), std::make_shared<DamageProperties>()) {}

Damage::Damage(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
               DamageCallback positiveCallback, DamageCallback negativeCallback, DamageEffects effects,
               std::shared_ptr<DamageProperties> properties)
    : aggressor_(aggressor),
      target_(target),
      type_(type),
      amount_(amount),
      effects_(std::make_shared<DamageEffects>(std::move(effects))),
      // A producer that passes no table still gets one to mark.
      properties_(properties ? std::move(properties) : std::make_shared<DamageProperties>()),
      positiveCallback_(std::move(positiveCallback)),
      negativeCallback_(std::move(negativeCallback)) {}

void Damage::AddPositiveCallback(DamageCallback callback) {
    positiveCallback_ = Combined(std::move(positiveCallback_), std::move(callback));
}

void Damage::AddNegativeCallback(DamageCallback callback) {
    negativeCallback_ = Combined(std::move(negativeCallback_), std::move(callback));
}

void Damage::AddEffects(std::shared_ptr<EffectBase> effect) {
    // A spent order hands nothing over any more.
    if (!effects_ || !effect) return;
    effects_->push_back(std::move(effect));
}

DamageInfo Damage::Info() const { return DamageInfo(*this); }

void Damage::Run() {
    CombatPerson* target = target_.Get();
    // A target removed from the scene is skipped like a dead one; so is an
    // order whose aggressor is gone, since its callbacks belong to the aggressor.
    if (aggressor_ && target != nullptr && !target->IsDeath()) {
        const DamageInfo info = Info();
        (void)target->TakeDamage(info);
    }
    Dispose();
}

void Damage::Dispose() {
    aggressor_.Reset();
    target_.Reset();
    effects_.reset();
    properties_.reset();
    positiveCallback_ = nullptr;
    negativeCallback_ = nullptr;
}

}  // namespace tarnvale
