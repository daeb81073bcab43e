#pragma once

#include <string>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "units/Hero.h"
#include "units/HeroType.h"

namespace tarnvale {

// The level's hero. For now it only holds the current hero and names the
// heroes' resources; spawning, respawning and the hero's events come with
// the hero itself.
class HeroManager final : public SingletonComponent<HeroManager> {
public:
    // The hero of the scene's manager; nullptr before the spawn or without a manager.
    static Hero* CurrentHero();
    // Taken only while no hero is held.
    static void SetCurrentHero(Hero* hero);

    // "Fox" ... "Spider" as resource and icon names use them; empty for None
    // and anything outside the eight heroes.
    static std::string GetHeroResourcesName(HeroType hero);

private:
    engine::Ref<Hero> currentHero_;
};

}  // namespace tarnvale
