#pragma once

#include <string>

#include "combat/EffectByTimer.h"
#include "combat/IDisplayedEffect.h"
#include "platform/engine/Ref.h"
#include "presentation/GamePlayEffect.h"

namespace tarnvale {

// Hits on the owner fail while it runs.
class EffectImmortality final : public EffectByTimer, public IDisplayedEffect {
public:
    explicit EffectImmortality(float effectDuration) : EffectByTimer(effectDuration) {}
    [[nodiscard]] bool IsImmortal() override { return IsRunning(); }
    std::string EffectIconName() const override { return "effect_icon_shield_immortality"; }
    [[nodiscard]] bool EffectIsActive() const override { return true; }
    std::string EffectName() const override { return "DisplayedEffect_Immortality_name"; }
};

// The owner can neither move nor act while it runs. Its animation shows the
// stun for as long as any stun of the owner is left, and the level's stun
// visual plays over it for the stun's first duration.
class EffectStun final : public EffectByTimer, public IDisplayedEffect {
public:
    explicit EffectStun(float effectDuration) : EffectByTimer(effectDuration) {}
    [[nodiscard]] bool IsStun() override { return IsRunning(); }
    void Start(GamePerson& owner) override;
    void End(GamePerson& owner) override;
    std::string EffectIconName() const override { return "effect_icon_stunning"; }
    [[nodiscard]] bool EffectIsActive() const override { return true; }
    std::string EffectName() const override { return "DisplayedEffect_Stun_name"; }
    // The stun visual this stun started; nothing once it is stopped.
    GamePlayEffect* RunnedStunFX() const { return runnedStunFX_.Get(); }

protected:
    void ReleaseOnDeath(GamePerson& person) override;

private:
    engine::Ref<GamePlayEffect> runnedStunFX_;

    // Off only when no other running stun is left on the owner.
    void TurnOffStunUnlessAnotherRemains(GamePerson& owner);
};

}  // namespace tarnvale
