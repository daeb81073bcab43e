#pragma once

#include "platform/engine/Event.h"
#include "units/Hero.h"

namespace tarnvale {

// The level hero's life as the rest of the game hears it: first spawn,
// death, each respawn and each level gained. Raised by whoever spawns and revives the hero.
struct HeroLifeEvents {
    static inline engine::StaticEvent<void(Hero&)> OnHeroSpawned;
    static inline engine::StaticEvent<void(Hero&)> OnHeroKilled;
    static inline engine::StaticEvent<void(Hero&)> OnHeroRespawned;
    // The hero reached a new level (the level it reached).
    static inline engine::StaticEvent<void(Hero&, int)> OnHeroLevelChanged;
};

}  // namespace tarnvale
