#pragma once

#include <memory>
#include <string>

#include "combat/EffectByTimer.h"
#include "combat/IDisplayedEffect.h"

namespace tarnvale {

// The timed effects the multiplayer abilities put on heroes and enemies.
// Each counts only while its own timer runs. A divisor of 0 or one that is
// not finite leaves its part of the effect out (logged when it starts).

// The user's hero cooldowns grow by the hero-wide coefficient while it runs.
class MultiplayerOwnerEffectCreation final : public EffectByTimerWithValue, public IDisplayedEffect {
public:
    MultiplayerOwnerEffectCreation(float effectDuration, float coef) : EffectByTimerWithValue(effectDuration, coef) {}
    void Start(GamePerson& owner) override;
    void End(GamePerson& owner) override;
    std::string EffectIconName() const override { return "effect_icon_ability_creation"; }
    [[nodiscard]] bool EffectIsActive() const override { return IsRunning(); }
    std::string EffectName() const override { return "DisplayedEffect_MultiplayerCreation_Owner_name"; }
};

// The other hero attacks `coef` times slower and its abilities cost
// 1/`decrement` of their mana.
class MultiplayerOpponentEffectCreation final : public EffectByTimerWithValue, public IDisplayedEffect {
public:
    MultiplayerOpponentEffectCreation(float effectDuration, float coef, float manaDecrement)
        : EffectByTimerWithValue(effectDuration, coef), decrement(manaDecrement) {}
    void Start(GamePerson& owner) override;
    void End(GamePerson& owner) override;
    float GetAttackSpeed(float baseValue) override;
    float Decrement() const { return decrement; }
    std::string EffectIconName() const override { return "effect_icon_ability_creation"; }
    [[nodiscard]] bool EffectIsActive() const override { return IsRunning(); }
    std::string EffectName() const override { return "DisplayedEffect_MultiplayerCreation_Opponent_name"; }

protected:
    [[nodiscard]] bool SameNumbers(const EffectByTimer& other) const override;

private:
    float decrement;
};

// The user's hero loses `speedCoef` of its move speed.
class MultiplayerOwnerEffectIgnoring final : public EffectByTimerWithValue, public IDisplayedEffect {
public:
    MultiplayerOwnerEffectIgnoring(float effectDuration, float speedCoef)
        : EffectByTimerWithValue(effectDuration, speedCoef) {}
    float GetMoveSpeed(float baseValue) override;
    std::string EffectIconName() const override { return "effect_icon_ability_ignoring"; }
    [[nodiscard]] bool EffectIsActive() const override { return IsRunning(); }
    std::string EffectName() const override { return "DisplayedEffect_MultiplayerIgnoting_Owner_name"; }
};

// The other hero is invisible to its enemies.
class MultiplayerOpponentEffectIgnoring final : public EffectByTimerWithValue, public IDisplayedEffect {
public:
    explicit MultiplayerOpponentEffectIgnoring(float effectDuration) : EffectByTimerWithValue(effectDuration, 0.0f) {}
    bool IsInvisible() override { return IsRunning(); }
    std::string EffectIconName() const override { return "effect_icon_ability_ignoring"; }
    [[nodiscard]] bool EffectIsActive() const override { return IsRunning(); }
    std::string EffectName() const override { return "DisplayedEffect_MultiplayerIgnoting_Opponent_name"; }
};

// The two Rabies marks only show on the hero; a second one of the same kind
// is refused outright, so the first keeps its own end.
class MultiplayerOwnerEffectRabies final : public EffectByTimer, public IDisplayedEffect {
public:
    explicit MultiplayerOwnerEffectRabies(float effectDuration) : EffectByTimer(effectDuration) {}
    std::shared_ptr<EffectBase> ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) override;
    std::string EffectIconName() const override { return "effect_icon_ability_rabies"; }
    [[nodiscard]] bool EffectIsActive() const override { return true; }
    std::string EffectName() const override { return "DisplayedEffect_MultiplayerRabies_Owner_name"; }
};

class MultiplayerOpponentEffectRabies final : public EffectByTimer, public IDisplayedEffect {
public:
    explicit MultiplayerOpponentEffectRabies(float effectDuration) : EffectByTimer(effectDuration) {}
    std::shared_ptr<EffectBase> ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) override;
    std::string EffectIconName() const override { return "effect_icon_ability_rabies"; }
    [[nodiscard]] bool EffectIsActive() const override { return true; }
    std::string EffectName() const override { return "DisplayedEffect_MultiplayerRabies_Opponent_name"; }
};

// Critical chance up by `critChance` of itself, the critical multiplier by
// `critDamageChance` of itself.
class MultiplayerEffectCriticalDamage final : public EffectByTimerWithValue {
public:
    MultiplayerEffectCriticalDamage(float effectDuration, float critChance, float critDamage)
        : EffectByTimerWithValue(effectDuration, critChance), critDamageChance(critDamage) {}
    float GetCriticalChance(float baseValue) override;
    float GetCriticalDamageChance(float baseValue) override;

protected:
    [[nodiscard]] bool SameNumbers(const EffectByTimer& other) const override;

private:
    float critDamageChance;
};

// Dodge chance up by `coef`, whatever the unit's own.
class MultiplayerEffectDodgeChance final : public EffectByTimerWithValue {
public:
    MultiplayerEffectDodgeChance(float effectDuration, float coef) : EffectByTimerWithValue(effectDuration, coef) {}
    float GetDodgeChance(float baseValue) override;
};

// Move speed up by (1 - 1/`coef`) of itself.
class MultiplayerEffectMoveSpeedCoef final : public EffectByTimerWithValue {
public:
    MultiplayerEffectMoveSpeedCoef(float effectDuration, float coef) : EffectByTimerWithValue(effectDuration, coef) {}
    void Start(GamePerson& owner) override;
    float GetMoveSpeed(float baseValue) override;
};

class MultiplayerEffectInvisibility final : public EffectByTimer {
public:
    explicit MultiplayerEffectInvisibility(float effectDuration) : EffectByTimer(effectDuration) {}
    bool IsInvisible() override { return IsRunning(); }
};

}  // namespace tarnvale
