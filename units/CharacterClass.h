#pragma once

#include "combat/CharacterClassEnum.h"
#include "combat/DamageTypeEnum.h"
#include "combat/IParametersContainer.h"
#include "combat/Stat.h"
#include "foundation/tools/CachedComponent.h"

namespace tarnvale {

// The innermost layer of a unit's stat chain: a few designer-set base
// values, their growth per level and three attributes turn into every stat
// the outer layers start from. The kinds differ only in the attribute that
// drives damage and critical damage, and in the attack range. The class
// keeps its own health and mana.
class CharacterClass : public CachedComponent, public StoredStatsLayer {
public:
    // The authored values of a class template; the ones a stat reads as it
    // stands start from the stat table's default.
    struct Settings {
        int level = 1;
        float strengthPerLevel = 0;
        float agilityPerLevel = 0;
        float intelligencePerLevel = 0;
        float baseStrength = 0;
        float baseAgility = 0;
        float baseIntelligence = 0;
        int baseMaxHealth = 0;
        int healthCoef = StatDefault<int>(tarnvale::Stat::HealthCoef);
        float baseHealthRegeneration = StatDefault<float>(tarnvale::Stat::HealthRegeneration);
        int baseMaxMana = 0;
        int manaCoef = StatDefault<int>(tarnvale::Stat::ManaCoef);
        float baseManaRegeneration = StatDefault<float>(tarnvale::Stat::ManaRegeneration);
        float baseDamage = 0;
        DamageTypeEnum damageType = StatDefault<DamageTypeEnum>(tarnvale::Stat::DamageType);
        float basePhysicsResist = 0;
        float physicsResistCoef = 1;
        float baseMagicResist = 0;
        float magicResistCoef = 1;
        float baseMoveSpeed = 0;
        float baseAttackSpeed = 0;
        float baseDodgeChance = 0;
        float dodgeChanceCoef = 0.04f;
        float baseCriticalChance = 0;
        float criticalChanceCoef = 0.04f;
        float baseCriticalDamageChance = 0;
        float visualRange = 0;
        int goldAward = 0;
        int experienceAward = 0;
        float parametersCoef = 1;
    };

    // The attack range of every class without one of its own.
    static constexpr int DEFAULT_ATTACK_RANGE = StatDefault<int>(tarnvale::Stat::AttackRange);

    virtual CharacterClassEnum ClassType() const = 0;
    virtual int Level() const { return settings_.level; }
    // Stored as given: a level of 0 or below lowers the attributes under their base.
    virtual void SetLevel(int level) { settings_.level = level; }

    float Strength() override;
    float Agility() override;
    float Intelligence() override;
    int MaxHealth() override;
    int MaxMana() override;
    float HealthRegeneration() override { return settings_.baseHealthRegeneration; }
    float ManaRegeneration() override { return settings_.baseManaRegeneration; }
    float Damage() override { return settings_.baseDamage * Pc(); }
    DamageTypeEnum DamageType() override { return settings_.damageType; }
    float PhysicsResist() override;
    float MagicResist() override;
    float MoveSpeed() override { return settings_.baseMoveSpeed; }
    float AttackSpeed() override { return settings_.baseAttackSpeed; }
    float DodgeChance() override { return settings_.baseDodgeChance + Agility() * settings_.dodgeChanceCoef; }
    float CriticalChance() override { return settings_.baseCriticalChance + Agility() * settings_.criticalChanceCoef; }
    // The multiplier a critical hit applies, not a probability.
    float CriticalDamageChance() override { return settings_.baseCriticalDamageChance; }
    int AttackRange() override { return DEFAULT_ATTACK_RANGE; }
    float VisualRange() override { return settings_.visualRange; }
    [[nodiscard]] bool IsImmortal() final { return false; }
    bool IsStun() final { return false; }
    [[nodiscard]] bool IsInvisible() final { return false; }
    int HealthCoef() final { return settings_.healthCoef; }
    int ManaCoef() final { return settings_.manaCoef; }

    // The factors the hero applies to its bonus attribute points.
    virtual float DamageCoef() { return 0; }
    virtual float CriticalDamageChanceCoef() { return 0; }

    float ParametersCoef() const { return settings_.parametersCoef; }
    // A difficulty coefficient below 1 has no effect: the class never gets weaker.
    void SetParametersCoef(float value);

protected:
    CharacterClass() = default;
    // Authored values the fight cannot use are logged and put back to their default.
    void OnCreate() override;
    void ConfigureClass(const Settings& settings);
    // max(1, parametersCoef): the multiplier of health and damage.
    float Pc() const;
    const Settings& ClassSettings() const { return settings_; }

private:
    Settings settings_;
};

}  // namespace tarnvale
