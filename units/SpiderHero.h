#pragma once

#include "platform/engine/Ref.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/Hero.h"

namespace tarnvale {

// The spider: sticky webs about it once the passive is learned, and an
// effect at the moment of each of its three abilities.
class SpiderHero final : public Hero {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<AbilitiesParticleSystem> stickyСobwebsRootEffect;
        engine::Ref<AbilitiesParticleSystem> spiderBiteRootEffect;
        engine::Ref<AbilitiesParticleSystem> poisonBombRootEffect;
        engine::Ref<AbilitiesParticleSystem> poisonousSphereRootEffect;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        kind_ = settings;
    }

    HeroType Type() const override { return HeroType::Spider; }
    void AbilitiesChanged(IAbility* ability) override;

    void ShowSpiderBiteEffect();
    void ShowPoisonBombEffect();
    void ShowPoisonousSphereEffect();

protected:
    void HeroStart() override;

private:
    Settings kind_;
};

}  // namespace tarnvale
