#pragma once

#include <memory>
#include <optional>
#include <string>

#include "combat/DamageInfo.h"
#include "combat/DamageTypeEnum.h"
#include "combat/EffectByTimer.h"
#include "combat/IDisplayedEffect.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// Deals its full damage over its life, one hit per second, each hit forced
// (no dodge) and passive (reactions to hits ignore it). One aggressor's
// identical poisonings never stack.
class EffectDamagePerSecond final : public EffectByTimerWithValue, public IDisplayedEffect {
public:
    // nullptr, with a log line, for a duration of 0 or less: it would never
    // end and the per-second share divides by it.
    static std::shared_ptr<EffectDamagePerSecond> Create(float effectDuration, float fullDamage, GamePerson* agressor,
                                                         std::shared_ptr<DamageProperties> properties,
                                                         DamageTypeEnum damageType);

    void Start(GamePerson& owner) override;
    std::string EffectIconName() const override { return "effect_icon_damage_per_second"; }
    [[nodiscard]] bool EffectIsActive() const override { return true; }
    std::string EffectName() const override { return "DisplayedEffect_DamagePerSecond_name"; }

    const std::shared_ptr<DamageProperties>& Properties() const { return properties_; }

protected:
    [[nodiscard]] bool SameNumbers(const EffectByTimer& other) const override;
    void SecondTick() override { SetDamage(); }

private:
    EffectDamagePerSecond(float effectDuration, float fullDamage, GamePerson* agressor,
                          std::shared_ptr<DamageProperties> properties, DamageTypeEnum damageType);
    void SetDamage();

    DamageTypeEnum damageType_;
    engine::Ref<GamePerson> agressor_;
    // Identity of the aggressor, kept after it is gone; none without one.
    std::optional<int> agressorId_;
    engine::Ref<GamePerson> owner_;
    std::shared_ptr<DamageProperties> properties_;
};

}  // namespace tarnvale
