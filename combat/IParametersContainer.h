#pragma once

#include "combat/DamageTypeEnum.h"

namespace tarnvale {

// One layer of a unit's effective stats. Every read walks inwards from the
// layer it is asked of, so nothing is cached and the answer always reflects
// the members present right now. Health and Mana are stored per layer; the
// unit only reads and writes those of its outermost one.
class IParametersContainer {
public:
    virtual ~IParametersContainer() = default;

    virtual float Strength() = 0;
    virtual float Agility() = 0;
    virtual float Intelligence() = 0;
    virtual int Health() = 0;
    virtual void SetHealth(int value) = 0;
    virtual float HealthRegeneration() = 0;
    virtual int MaxHealth() = 0;
    virtual int Mana() = 0;
    virtual void SetMana(int value) = 0;
    virtual float ManaRegeneration() = 0;
    virtual int MaxMana() = 0;
    virtual float Damage() = 0;
    virtual DamageTypeEnum DamageType() = 0;
    virtual float PhysicsResist() = 0;
    virtual float MagicResist() = 0;
    virtual float MoveSpeed() = 0;
    virtual float AttackSpeed() = 0;
    virtual float DodgeChance() = 0;
    virtual float CriticalChance() = 0;
    virtual float CriticalDamageChance() = 0;
    virtual int AttackRange() = 0;
    virtual float VisualRange() = 0;
    virtual bool IsImmortal() = 0;
    virtual bool IsStun() = 0;
    virtual bool IsInvisible() = 0;
    virtual int HealthCoef() = 0;
    virtual int ManaCoef() = 0;
};

}  // namespace tarnvale
