#pragma once

#include "abilities/ActivePeriodAbility.h"
#include "combat/IDisplayedEffect.h"

namespace tarnvale {

// The snake fades from sight for a while and strikes harder meanwhile. The
// cooldown runs from the press; the fade starts with the animation's event.
// A paused game shows the snake as it is: visible.
class SnakeInvisibility final : public ActivePeriodAbility, public IDisplayedEffect {
public:
    using Settings = AbilityBase::Settings;

    // The meshes' opacity while hidden, and how long each fade takes.
    static constexpr float kHiddenOpacity = 0.5f;
    static constexpr float kFadeTime = 0.1f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::First; }
    [[nodiscard]] bool IsActive() override { return IsPeriodWorking(); }
    bool IsInvisible() override { return IsActive(); }
    float GetDamage(float value) override;
    [[nodiscard]] bool Run() override;
    void ActiveEnd(Timer& timer) override;
    void Stop() override;

    std::string EffectIconName() const override { return "effect_icon_snake_invisibility"; }
    [[nodiscard]] bool EffectIsActive() const override { return IsPeriodWorking() && IsOpen(); }
    std::string EffectName() const override { return "DisplayedEffect_Snake_Invisibility_name"; }

protected:
    void TakeEffect() override;

private:
    void FadeMeshes(float opacity);
};

}  // namespace tarnvale
