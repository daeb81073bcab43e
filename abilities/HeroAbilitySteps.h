#pragma once

namespace tarnvale {

class GamePerson;

// Small steps several hero abilities take on their hero.
struct HeroAbilitySteps {
    // Off and on again, so that the contacts around the hero are taken afresh.
    static void RefreshCollider(GamePerson& hero);
    // Ends a looping ability animation on the hero's animation bridge.
    static void EndAbilityAnimation(GamePerson& hero);
};

}  // namespace tarnvale
