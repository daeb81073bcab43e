#pragma once

#include "units/AbilitiesParticleSystem.h"

namespace tarnvale {

// A ground projection of an ability: shown by switching its object on; it
// takes nothing from the ability's levels.
class AbilitiesProjector final : public AbilitiesParticleSystem {
public:
    using AbilitiesParticleSystem::Play;

    void SettingUPSystem(IAbility& /*ability*/) override {}
    void Play() override { GetGameObject().SetActive(true); }
};

}  // namespace tarnvale
