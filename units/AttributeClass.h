#pragma once

#include <nlohmann/json_fwd.hpp>

#include "units/CharacterClass.h"

namespace tarnvale {

// What the four class kinds share: one main attribute drives the damage and
// the critical multiplier.
class AttributeClass : public CharacterClass {
public:
    // The kinds' own authored values, after the class ones.
    struct AttackFields {
        int damageCoef = 10;
        float criticalDamageChanceCoef = 0.01f;
    };
    // Classes that strike from their own range.
    struct RangeFields {
        int baseAttackRange = 0;
    };
    struct MeleeSettings : CharacterClass::Settings, AttackFields {};
    struct RangedSettings : CharacterClass::Settings, RangeFields, AttackFields {};

    // (baseDamage + A x damageCoef) x max(1, parametersCoef).
    float Damage() override;
    // baseCriticalDamageChance + A x criticalDamageChanceCoef + 1: at least 1
    // while nothing in it is negative.
    float CriticalDamageChance() override;
    float DamageCoef() override { return static_cast<float>(attack_.damageCoef); }
    float CriticalDamageChanceCoef() override { return attack_.criticalDamageChanceCoef; }

protected:
    AttributeClass() = default;
    // The attribute A of the formulas above.
    virtual float PrimaryAttribute() = 0;
    void ConfigureAttack(const CharacterClass::Settings& settings, const AttackFields& attack);

private:
    AttackFields attack_;
};

// Scene data of the kinds: the class fields and the kind's own in one entry.
void from_json(const nlohmann::json& j, AttributeClass::MeleeSettings& s);
void to_json(nlohmann::json& j, const AttributeClass::MeleeSettings& s);
void from_json(const nlohmann::json& j, AttributeClass::RangedSettings& s);
void to_json(nlohmann::json& j, const AttributeClass::RangedSettings& s);

}  // namespace tarnvale
