/*
 * Derives a unit's stats from its authored base values, level and attributes. Strength feeds
 * health and physical resistance, and Intelligence feeds mana and magic resistance. Results are
 * computed on each call, so a new level or coefficient shows at once.
 */
#include "units/CharacterClass.h"

#include <algorithm>

#include "foundation/tools/Console.h"

namespace tarnvale {

namespace {
// Level growth is linear above level 1.
float Grown(float base, float perLevel, int level) { return base + perLevel * static_cast<float>(level - 1); }
// The integer stats drop their fraction toward zero.
int Truncated(float value) { return static_cast<int>(value); }
}  // namespace

// Level 1 gives the bare base; base 10 with 2 per level gives 10 + 2 x 4 = 18 at level 5.
float CharacterClass::Strength() { return Grown(settings_.baseStrength, settings_.strengthPerLevel, Level()); }

float CharacterClass::Agility() { return Grown(settings_.baseAgility, settings_.agilityPerLevel, Level()); }

float CharacterClass::Intelligence() {
    return Grown(settings_.baseIntelligence, settings_.intelligencePerLevel, Level());
}

// The fraction is dropped after the multiplier: (100 + 18 x 10) x 1.5 = 420.
int CharacterClass::MaxHealth() {
    return Truncated(
        (static_cast<float>(settings_.baseMaxHealth) + Strength() * static_cast<float>(settings_.healthCoef)) * Pc());
}

int CharacterClass::MaxMana() {
    return settings_.baseMaxMana + Truncated(Intelligence() * static_cast<float>(settings_.manaCoef));
}

// Only the attribute's share is truncated: Strength 18 x 0.15 = 2.7 adds 2, while a fraction in
// the base survives.
float CharacterClass::PhysicsResist() {
    return settings_.basePhysicsResist + static_cast<float>(Truncated(Strength() * settings_.physicsResistCoef));
}

float CharacterClass::MagicResist() {
    return settings_.baseMagicResist + static_cast<float>(Truncated(Intelligence() * settings_.magicResistCoef));
}

void CharacterClass::SetParametersCoef(float value) { settings_.parametersCoef = std::max(1.0f, value); }

void CharacterClass::ConfigureClass(const Settings& settings) {
    settings_ = settings;
    // The copy above brings in the raw coefficient, so the floor of 1 is applied again.
    SetParametersCoef(settings.parametersCoef);
}

void CharacterClass::OnCreate() {
    // Without a default case, a value outside the listed ones falls through to the error below.
    switch (settings_.damageType) {
        case DamageTypeEnum::None:
        case DamageTypeEnum::Magic:
        case DamageTypeEnum::Physics: return;
    }
    Console::Error("CharacterClass", "OnCreate()", GetGameObject().Name(), "damageType",
                   static_cast<int>(settings_.damageType), "is no damage type; None is kept");
    settings_.damageType = DamageTypeEnum::None;
}

float CharacterClass::Pc() const { return std::max(1.0f, settings_.parametersCoef); }

}  // namespace tarnvale
