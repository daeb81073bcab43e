#pragma once

#include "platform/engine/Ref.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/Hero.h"

namespace tarnvale {

// The bear. Its second ability (the whirlwind) lets it walk while it spins,
// and a touch then steers it without breaking the ability.
class BearHero final : public Hero {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<AbilitiesParticleSystem> slidingKickEffect;
        engine::Ref<AbilitiesParticleSystem> whirWindEffect;
        engine::Ref<AbilitiesParticleSystem> rageEffect;
        engine::Ref<AbilitiesParticleSystem> quakeEffect;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        kind_ = settings;
    }

    HeroType Type() const override { return HeroType::Bear; }
    [[nodiscard]] bool CanMove() override;
    void SetTouchedDestination(const engine::Vector3& point) override;
    void AbilitiesChanged(IAbility* ability) override;

    virtual void StartWirWhindEffect();
    virtual void StartRageEffect();
    virtual void StartQuakeEffect();

protected:
    void HeroStart() override;

private:
    // In its second ability's clip, which the controller marks with "abilityNumber" 2.
    [[nodiscard]] bool InSecondAbility();

    Settings kind_;
};

}  // namespace tarnvale
