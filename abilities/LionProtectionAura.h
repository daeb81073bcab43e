#pragma once

#include "abilities/PassiveAbility.h"

namespace tarnvale {

// Passive: while learned, both of the lion's resistances grow by a share.
class LionProtectionAura final : public PassiveAbility {
public:
    using Settings = AbilityBase::Settings;

    float GetPhysicsResist(float value) override;
    float GetMagicResist(float value) override;

    std::string EffectIconName() const override { return "effect_icon_aura_protection"; }
    std::string EffectName() const override { return "DisplayedEffect_Lion_ProtectionAura_name"; }
};

}  // namespace tarnvale
