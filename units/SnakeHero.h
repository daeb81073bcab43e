#pragma once

#include "platform/engine/Ref.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/Hero.h"

namespace tarnvale {

// The snake: poisoned blades once learned, a cloud while it lasts, and an
// effect as it turns invisible and another as it shows again.
class SnakeHero final : public Hero {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<AbilitiesParticleSystem> poisonedBladesEffect;
        engine::Ref<AbilitiesParticleSystem> fanDaggersEffect;
        engine::Ref<AbilitiesParticleSystem> invisibilityOnEffect;
        engine::Ref<AbilitiesParticleSystem> invisibilityOffEffect;
        engine::Ref<AbilitiesParticleSystem> stiflingCloudEffect;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        kind_ = settings;
    }

    HeroType Type() const override { return HeroType::Snake; }
    void AbilitiesChanged(IAbility* ability) override;

    virtual void StartFanDaggersEffect();

protected:
    void HeroStart() override;

private:
    Settings kind_;
};

}  // namespace tarnvale
