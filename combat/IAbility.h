#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace tarnvale {

class Damage;
class DamageInfo;

// What the abilities layer asks of a hero's or an ally's ability: its
// identity, whether it counts now, its stat deltas against the inner value,
// and the attack, hit, stop and destroy relays.
class IAbility {
public:
    virtual ~IAbility() = default;

    // Raised with the ability when it is destroyed.
    virtual engine::Event<void(IAbility&)>& OnDestroyInstance() = 0;

    virtual const std::string& Id() const = 0;
    virtual bool IsActive() = 0;

    virtual float GetStrength(float baseValue) = 0;
    virtual float GetAgility(float baseValue) = 0;
    virtual float GetIntelligence(float baseValue) = 0;
    virtual float GetHealthRegeneration(float baseValue) = 0;
    virtual int GetMaxHealth(int baseValue) = 0;
    virtual float GetManaRegeneration(float baseValue) = 0;
    virtual int GetMaxMana(int baseValue) = 0;
    virtual float GetDamage(float baseValue) = 0;
    virtual float GetPhysicsResist(float baseValue) = 0;
    virtual float GetMagicResist(float baseValue) = 0;
    virtual int GetArmor(int baseValue) = 0;
    virtual int GetAttackRange(int baseValue) = 0;
    virtual float GetVisualRange(float baseValue) = 0;
    virtual float GetAttackSpeed(float baseValue) = 0;
    virtual float GetMoveSpeed(float baseValue) = 0;
    virtual float GetDodgeChance(float baseValue) = 0;
    virtual float GetCriticalChance(float baseValue) = 0;
    virtual float GetCriticalDamageChance(float baseValue) = 0;
    virtual bool IsImmortal() = 0;
    virtual bool IsInvisible() = 0;

    // Every outgoing order of the unit, before its things see it.
    virtual void Attack(Damage& attackInfo) = 0;
    // Every hit the unit receives, before it is applied.
    virtual void Hit(const DamageInfo& hitInfo) = 0;
    virtual void Stop() = 0;
    virtual void Destroy() = 0;
};

}  // namespace tarnvale
