#pragma once

namespace tarnvale {

// The stat members a boost or a status effect adds to the inner layer's
// values, and its flags: none and false unless a kind overrides them.
class StatDeltas {
public:
    virtual ~StatDeltas() = default;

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
};

}  // namespace tarnvale
