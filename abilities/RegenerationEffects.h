/*
 * Defines timed effects that restore health, mana or both once a second. The base does the work,
 * and the final classes differ just in the two flags they pass and in the icon and name they show.
 * Start has to run before the ticks, because it stores the owner that Regenerate adds to; with no
 * owner a tick does nothing.
 */
#pragma once

#include <string>

#include "combat/EffectByTimer.h"
#include "combat/IDisplayedEffect.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// Every second of its life, adds the whole part of a fraction of the owner's
// maximum health and/or mana. Never takes a newcomer in: drinks add up.
class EffectRegenerationBase : public EffectByTimerWithValue, public IDisplayedEffect {
public:
    void Start(GamePerson& owner) override;
    [[nodiscard]] bool EffectIsActive() const override { return true; }
    // Hands the newcomer back unchanged, so a second drink keeps its own timer and strength beside
    // this one.
    std::shared_ptr<EffectBase> ContainerWillBeChanged(std::shared_ptr<EffectBase> newEffect) override {
        return newEffect;
    }

protected:
    // percentPerSecond is a fraction, not a number out of 100: 0.05 restores a twentieth of the
    // maximum per second.
    EffectRegenerationBase(float effectDuration, float percentPerSecond, bool health, bool mana)
        : EffectByTimerWithValue(effectDuration, percentPerSecond), health_(health), mana_(mana) {}
    void SecondTick() override { Regenerate(); }

private:
    void Regenerate();

    bool health_;
    bool mana_;
    // Checked on each tick, so the effect can outlast its owner.
    engine::Ref<GamePerson> owner_;
};

class EffectHealthRegeneration final : public EffectRegenerationBase {
public:
    EffectHealthRegeneration(float effectDuration, float percentPerSecond)
        : EffectRegenerationBase(effectDuration, percentPerSecond, true, false) {}
    std::string EffectIconName() const override { return "effect_icon_regeneration"; }
    std::string EffectName() const override { return "DisplayedEffect_HealthRegeneration_name"; }
};

class EffectManaRegeneration final : public EffectRegenerationBase {
public:
    EffectManaRegeneration(float effectDuration, float percentPerSecond)
        : EffectRegenerationBase(effectDuration, percentPerSecond, false, true) {}
    std::string EffectIconName() const override { return "effect_icon_mana_regeneration"; }
    std::string EffectName() const override { return "DisplayedEffect_ManaRegeneration_name"; }
};

// Applies the same fraction to both pools, each against its own maximum, and shares its icon with
// the health kind.
class EffectRegeneration final : public EffectRegenerationBase {
public:
    EffectRegeneration(float effectDuration, float percentPerSecond)
        : EffectRegenerationBase(effectDuration, percentPerSecond, true, true) {}
    std::string EffectIconName() const override { return "effect_icon_regeneration"; }
    std::string EffectName() const override { return "DisplayedEffect_Regeneration_name"; }
};

}  // namespace tarnvale
