#pragma once

#include <memory>

#include "combat/CombatPerson.h"
#include "combat/DamageInfo.h"
#include "combat/DamageTypeEnum.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// One damage order: who hits whom, with what and how hard, plus the effects
// to hand over, the markers and the two callbacks. Producers hold it by
// shared pointer, since one may report the same order twice; once run or
// refused it is spent (no aggressor), and the queue refuses it from then on.
class Damage {
public:
    Damage();
    Damage(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
           DamageCallback positiveCallback = {}, DamageCallback negativeCallback = {});
    Damage(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
           DamageCallback positiveCallback, DamageCallback negativeCallback, DamageEffects effects);
    Damage(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
           DamageCallback positiveCallback, DamageCallback negativeCallback, DamageEffects effects,
           std::shared_ptr<DamageProperties> properties);
    // A copy would be a second order delivering the same hit.
    Damage(const Damage&) = delete;
    Damage& operator=(const Damage&) = delete;

    // The aggressor and the target while they live.
    GamePerson* Aggressor() const { return AsGamePerson(aggressor_.Get()); }
    GamePerson* Target() const { return AsGamePerson(target_.Get()); }
    // The same two as the combat core holds them.
    CombatPerson* AggressorPerson() const { return aggressor_.Get(); }
    CombatPerson* TargetPerson() const { return target_.Get(); }
    DamageTypeEnum Type() const { return type_; }
    float Amount() const { return amount_; }
    void SetAmount(float amount) { amount_ = amount; }
    // Absent once the order is disposed.
    const std::shared_ptr<DamageEffects>& Effects() const { return effects_; }
    const std::shared_ptr<DamageProperties>& Properties() const { return properties_; }
    const DamageCallback& PositiveCallback() const { return positiveCallback_; }
    const DamageCallback& NegativeCallback() const { return negativeCallback_; }

    // Both callbacks run afterwards, the earlier one first.
    void AddPositiveCallback(DamageCallback callback);
    void AddNegativeCallback(DamageCallback callback);
    void AddEffects(std::shared_ptr<EffectBase> effect);

    // A fresh received copy on every read.
    DamageInfo Info() const;

    // Delivers the copy to a living target while the aggressor still exists,
    // then disposes the order.
    void Run();
    // Lets go of the aggressor, the target, the effects, the properties and
    // both callbacks; the type and the amount stay.
    void Dispose();

private:
    friend class DamageInfo;

    engine::Ref<CombatPerson> aggressor_;
    engine::Ref<CombatPerson> target_;
    DamageTypeEnum type_ = DamageTypeEnum::None;
    float amount_ = 0;
    std::shared_ptr<DamageEffects> effects_;
    std::shared_ptr<DamageProperties> properties_;
    DamageCallback positiveCallback_;
    DamageCallback negativeCallback_;
};

}  // namespace tarnvale
