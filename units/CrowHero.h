#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/Hero.h"

namespace tarnvale {

// The crow: the arrow in its bow shows and hides with its clips, and an
// accurate-shot effect stays once that ability is learned.
class CrowHero final : public Hero {
public:
    struct Settings : GamePerson::Settings {
        engine::Ref<engine::GameObject> arrow;
        engine::Ref<AbilitiesParticleSystem> accurateShotEffect;
        engine::Ref<AbilitiesParticleSystem> rainOfArrowsEffect;
        engine::Ref<AbilitiesParticleSystem> arrowOfFateEffect;
        engine::Ref<AbilitiesParticleSystem> shotTheCrowEffect;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        kind_ = settings;
    }

    HeroType Type() const override { return HeroType::Crow; }
    void AbilitiesChanged(IAbility* ability) override;

protected:
    void HeroStart() override;

private:
    void ShowArrow();
    void HideArrow();

    Settings kind_;
};

}  // namespace tarnvale
