/*
 * Reads and writes the scene settings of the melee and ranged kinds, and computes their damage and
 * critical multiplier. Each settings struct is handled one base part at a time, yet all parts
 * share a single flat JSON object. ConfigureAttack stores the values that Damage and
 * CriticalDamageChance later combine with the attribute from PrimaryAttribute.
 */
#include "units/AttributeClass.h"

#include <nlohmann/json.hpp>

namespace tarnvale {

// A key absent from the JSON takes the value of a default-constructed struct, so a partial entry
// still loads.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CharacterClass::Settings, level, strengthPerLevel, agilityPerLevel,
                                                intelligencePerLevel, baseStrength, baseAgility, baseIntelligence,
                                                baseMaxHealth, healthCoef, baseHealthRegeneration, baseMaxMana,
                                                manaCoef, baseManaRegeneration, baseDamage, damageType,
                                                basePhysicsResist, physicsResistCoef, baseMagicResist, magicResistCoef,
                                                baseMoveSpeed, baseAttackSpeed, baseDodgeChance, dodgeChanceCoef,
                                                baseCriticalChance, criticalChanceCoef, baseCriticalDamageChance,
                                                visualRange, goldAward, experienceAward, parametersCoef)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AttributeClass::AttackFields, damageCoef, criticalDamageChanceCoef)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AttributeClass::RangeFields, baseAttackRange)

namespace {
// Each part reads its own keys with its own defaults; written out they make one object.
template <class Part, class Whole>
void ReadPart(const nlohmann::json& j, Whole& whole) {
    // The cast selects the base part's own from_json; passing the whole struct would call the
    // outer from_json again without end.
    j.get_to(static_cast<Part&>(whole));
}
template <class Part, class Whole>
void WritePart(nlohmann::json& j, const Whole& whole) {
    // Merging keeps the keys of parts written earlier, but a key named in two parts would end with
    // the later value.
    j.update(nlohmann::json(static_cast<const Part&>(whole)));
}
}  // namespace

void from_json(const nlohmann::json& j, AttributeClass::MeleeSettings& s) {
    ReadPart<CharacterClass::Settings>(j, s);
    ReadPart<AttributeClass::AttackFields>(j, s);
}

void to_json(nlohmann::json& j, const AttributeClass::MeleeSettings& s) {
    j = nlohmann::json::object();
    WritePart<CharacterClass::Settings>(j, s);
    WritePart<AttributeClass::AttackFields>(j, s);
}

void from_json(const nlohmann::json& j, AttributeClass::RangedSettings& s) {
    ReadPart<CharacterClass::Settings>(j, s);
    ReadPart<AttributeClass::RangeFields>(j, s);
    ReadPart<AttributeClass::AttackFields>(j, s);
}

void to_json(nlohmann::json& j, const AttributeClass::RangedSettings& s) {
    j = nlohmann::json::object();
    WritePart<CharacterClass::Settings>(j, s);
    WritePart<AttributeClass::RangeFields>(j, s);
    WritePart<AttributeClass::AttackFields>(j, s);
}

float AttributeClass::Damage() {
    return (ClassSettings().baseDamage + PrimaryAttribute() * static_cast<float>(attack_.damageCoef)) * Pc();
}

// A base of 0.5, attribute 20 and coefficient 0.01 give 0.5 + 0.2 + 1 = 1.7; parametersCoef plays
// no part here.
float AttributeClass::CriticalDamageChance() {
    return ClassSettings().baseCriticalDamageChance + PrimaryAttribute() * attack_.criticalDamageChanceCoef + 1.0f;
}

void AttributeClass::ConfigureAttack(const CharacterClass::Settings& settings, const AttackFields& attack) {
    // Goes through ConfigureClass so that parametersCoef is raised to at least 1.
    ConfigureClass(settings);
    attack_ = attack;
}

}  // namespace tarnvale
