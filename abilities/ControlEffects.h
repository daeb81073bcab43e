#pragma once

#include <string>

#include "abilities/EffectByTimer.h"
#include "abilities/IDisplayedEffect.h"

namespace tarnvale {

// Hits on the owner fail while it runs.
class EffectImmortality final : public EffectByTimer, public IDisplayedEffect {
public:
    explicit EffectImmortality(float effectDuration) : EffectByTimer(effectDuration) {}
    bool IsImmortal() override { return IsRunning(); }
    std::string EffectIconName() const override { return "effect_icon_shield_immortality"; }
    bool EffectIsActive() const override { return true; }
    std::string EffectName() const override { return "DisplayedEffect_Immortality_name"; }
};

// The owner can neither move nor act while it runs. Its animation shows the
// stun for as long as any stun of the owner is left.
class EffectStun final : public EffectByTimer, public IDisplayedEffect {
public:
    explicit EffectStun(float effectDuration) : EffectByTimer(effectDuration) {}
    bool IsStun() override { return IsRunning(); }
    void Start(GamePerson& owner) override;
    void End(GamePerson& owner) override;
    std::string EffectIconName() const override { return "effect_icon_stunning"; }
    bool EffectIsActive() const override { return true; }
    std::string EffectName() const override { return "DisplayedEffect_Stun_name"; }

protected:
    void ReleaseOnDeath(GamePerson& person) override;

private:
    // Off only when no other running stun is left on the owner.
    void TurnOffStunUnlessAnotherRemains(GamePerson& owner);
};

}  // namespace tarnvale
