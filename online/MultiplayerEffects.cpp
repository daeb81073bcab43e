/*
 * Implements the timed effects through two routes. The Creation effects write static coefficients
 * on Hero in Start and put them back to 1 in End, while the stat getters return a signed change
 * computed from the base value, or 0 once the timer has stopped. Divisors go through one shared
 * check, so an unusable one changes nothing instead of spreading infinity or NaN into a stat.
 */
#include "online/MultiplayerEffects.h"

#include <cmath>

#include "foundation/tools/Console.h"
#include "units/Hero.h"

namespace tarnvale {
namespace {

// A divisor the effects can use: finite and not 0.
bool UsableDivisorOfMultiplayerEffects(float divisor) { return std::isfinite(divisor) && divisor != 0.0f; }

// The share of a stat that dividing it by `divisor` takes away.
float LostShareOfMultiplayerEffects(float divisor) {
    // A divisor of 4 gives 1 - 0.25 = 0.75. One between 0 and 1 gives a negative share, so 0.5
    // yields -1.
    return UsableDivisorOfMultiplayerEffects(divisor) ? 1.0f - 1.0f / divisor : 0.0f;
}

void ReportDivisorOfMultiplayerEffects(const char* effect, const char* what, float divisor) {
    if (UsableDivisorOfMultiplayerEffects(divisor)) return;
    Console::Error(effect, "Start()", what, divisor, "cannot divide; that part of the effect is left out");
}

}  // namespace

void MultiplayerOwnerEffectCreation::Start(GamePerson& owner) {
    EffectByTimerWithValue::Start(owner);
    Hero::coolDownCoef = value;
}

void MultiplayerOwnerEffectCreation::End(GamePerson& owner) {
    EffectByTimerWithValue::End(owner);
    // Back to 1 even if something else changed it meanwhile.
    Hero::coolDownCoef = 1.0f;
}

void MultiplayerOpponentEffectCreation::Start(GamePerson& owner) {
    EffectByTimerWithValue::Start(owner);
    ReportDivisorOfMultiplayerEffects("MultiplayerOpponentEffectCreation", "attack speed decrement", value);
    ReportDivisorOfMultiplayerEffects("MultiplayerOpponentEffectCreation", "mana cost decrement", decrement);
    // A decrement of 4 sets the coefficient to 0.25. When it is unusable the coefficient stays as
    // it was, and the attack speed part still works on its own.
    if (UsableDivisorOfMultiplayerEffects(decrement)) Hero::manaCostCoef = 1.0f / decrement;
}

void MultiplayerOpponentEffectCreation::End(GamePerson& owner) {
    EffectByTimerWithValue::End(owner);
    Hero::manaCostCoef = 1.0f;
}

float MultiplayerOpponentEffectCreation::GetAttackSpeed(float baseValue) {
    // The result is a change, not the new speed: with a value of 4 and a base of 2 it is -1.5,
    // which leaves 0.5.
    return IsRunning() ? -LostShareOfMultiplayerEffects(value) * baseValue : 0.0f;
}

bool MultiplayerOpponentEffectCreation::SameNumbers(const EffectByTimer& other) const {
    // The cast is unchecked, so the other effect must be of this class whenever the base
    // comparison returns true.
    return EffectByTimerWithValue::SameNumbers(other) &&
           static_cast<const MultiplayerOpponentEffectCreation&>(other).decrement == decrement;
}

float MultiplayerOwnerEffectIgnoring::GetMoveSpeed(float baseValue) {
    // Multiplies rather than divides, so 0 is a valid value here and means no slowdown.
    return IsRunning() ? -(value * baseValue) : 0.0f;
}

std::shared_ptr<EffectBase> MultiplayerOwnerEffectRabies::ContainerWillBeChanged(
    std::shared_ptr<EffectBase> newEffect) {
    // Returning null refuses the newcomer; effects of another kind pass through unchanged.
    if (newEffect && IsSameKind(*newEffect)) return nullptr;
    return newEffect;
}

std::shared_ptr<EffectBase> MultiplayerOpponentEffectRabies::ContainerWillBeChanged(
    std::shared_ptr<EffectBase> newEffect) {
    if (newEffect && IsSameKind(*newEffect)) return nullptr;
    return newEffect;
}

float MultiplayerEffectCriticalDamage::GetCriticalChance(float baseValue) {
    // Scales the unit's own chance: a value of 0.3 turns a base of 0.1 into an extra 0.03, and a
    // base of 0 gains nothing.
    return IsRunning() ? value * baseValue : 0.0f;
}

float MultiplayerEffectCriticalDamage::GetCriticalDamageChance(float baseValue) {
    return IsRunning() ? critDamageChance * baseValue : 0.0f;
}

bool MultiplayerEffectCriticalDamage::SameNumbers(const EffectByTimer& other) const {
    return EffectByTimerWithValue::SameNumbers(other) &&
           static_cast<const MultiplayerEffectCriticalDamage&>(other).critDamageChance == critDamageChance;
}

float MultiplayerEffectDodgeChance::GetDodgeChance(float /*baseValue*/) { return IsRunning() ? value : 0.0f; }

void MultiplayerEffectMoveSpeedCoef::Start(GamePerson& owner) {
    EffectByTimerWithValue::Start(owner);
    ReportDivisorOfMultiplayerEffects("MultiplayerEffectMoveSpeedCoef", "speed coefficient", value);
}

float MultiplayerEffectMoveSpeedCoef::GetMoveSpeed(float baseValue) {
    // Same share as for attack speed but with a plus sign: a coefficient of 2 adds half the base
    // speed.
    return IsRunning() ? LostShareOfMultiplayerEffects(value) * baseValue : 0.0f;
}

}  // namespace tarnvale
