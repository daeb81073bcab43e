#pragma once

#include <memory>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/Event.h"
#include "units/DamageInfo.h"

namespace tarnvale {

class GamePerson;

// A status effect a unit carries: a plain object, shared between whoever
// made it, the damage order that hands it over and the unit that holds it.
// The base starts, steps and ends as nothing, lets every hit through and
// changes no stat.
class EffectBase {
public:
    virtual ~EffectBase() = default;

    // Raised with the effect when it has ended and must leave its container.
    engine::Event<void(EffectBase&)> RemoveEffectEvent;

    virtual void Start(GamePerson& /*owner*/) {}
    virtual void Update(GamePerson& /*owner*/) {}
    virtual void End(GamePerson& /*owner*/) {}
    // Asked when another effect is about to join the same unit: the newcomer
    // (it joins), or nullptr when this effect takes it in itself, usually by
    // refreshing its own timer. The base takes nothing in.
    virtual std::shared_ptr<EffectBase> ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) {
        return newEffect;
    }
    // The hit as this effect reshapes it; the base leaves it as it came.
    virtual DamageInfo Hit(const DamageInfo& hitInfo) { return hitInfo; }

    virtual float GetStrength(float) { return 0; }
    virtual float GetAgility(float) { return 0; }
    virtual float GetIntelligence(float) { return 0; }
    virtual float GetHealthRegeneration(float) { return 0; }
    virtual int GetMaxHealth(int) { return 0; }
    virtual float GetManaRegeneration(float) { return 0; }
    virtual int GetMaxMana(int) { return 0; }
    virtual float GetDamage(float) { return 0; }
    virtual float GetPhysicsResist(float) { return 0; }
    virtual float GetMagicResist(float) { return 0; }
    virtual int GetArmor(int) { return 0; }
    virtual float GetAttackSpeed(float) { return 0; }
    virtual float GetMoveSpeed(float) { return 0; }
    virtual float GetDodgeChance(float) { return 0; }
    virtual float GetCriticalChance(float) { return 0; }
    virtual float GetCriticalDamageChance(float) { return 0; }
    virtual int GetAttackRange(int) { return 0; }
    virtual float GetVisualRange(float) { return 0; }
    virtual bool IsImmortal() { return false; }
    virtual bool IsStun() { return false; }
    virtual bool IsInvisible() { return false; }

    void OnRemoveEffectEvent() { ActionExtension::SafeInvoke(RemoveEffectEvent, *this); }
};

}  // namespace tarnvale
