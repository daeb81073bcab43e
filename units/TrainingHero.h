#pragma once

#include "combat/HeroType.h"
#include "units/Hero.h"

namespace tarnvale {

// The hero as it is, with no kind's own behaviour: training levels use it
// in place of the chosen hero's own model. Its type comes from the model's
// data, so that the profile's keys name a real hero.
class TrainingHero final : public Hero {
public:
    struct Settings : GamePerson::Settings {
        HeroType heroType = HeroType::Lion;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        heroType_ = settings.heroType;
    }

    HeroType Type() const override { return heroType_; }

private:
    HeroType heroType_ = HeroType::Lion;
};

}  // namespace tarnvale
