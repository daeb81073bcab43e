#pragma once

#include "abilities/AbilityBase.h"
#include "abilities/IDisplayedEffect.h"

namespace tarnvale {

// Passive: while learned, both of the lion's resistances grow by a share.
class LionProtectionAura final : public AbilityBase, public IDisplayedEffect {
public:
    using Settings = AbilityBase::Settings;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Default; }
    bool Run() override { return false; }
    void Stop() override {}

    float GetPhysicsResist(float value) override;
    float GetMagicResist(float value) override;

    std::string EffectIconName() const override { return "effect_icon_aura_protection"; }
    bool EffectIsActive() const override { return IsOpen(); }
    std::string EffectName() const override { return "DisplayedEffect_Lion_ProtectionAura_name"; }
};

}  // namespace tarnvale
