#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class AbilitiesParticleSystem;
class AbilityBase;
class GamePerson;
class ShotObject;
class WithoutTargetBullet;

// Small steps several hero abilities take on their hero.
struct HeroAbilitySteps {
    // Off and on again, so that the contacts around the hero are taken afresh.
    static void RefreshCollider(GamePerson& hero);
    // Ends a looping ability animation on the hero's animation bridge.
    static void EndAbilityAnimation(GamePerson& hero);
    // This frame's game time, none while the game is paused: delayed
    // strikes wait out the pause as the timers do.
    static float PlayedDeltaTime();
    // A projectile of an ability's own template from the pool at the hero's
    // shot pivot (or its position), not yet flying; nullptr, logged, when
    // the template is unknown or holds no projectile of the kind.
    static ShotObject* SpawnShot(GamePerson& hero, const engine::TemplateRef& shotTemplate);
    static WithoutTargetBullet* SpawnStraightShot(GamePerson& hero, const engine::TemplateRef& shotTemplate);
    // An ability's visual from the pool at a point, unturned, set up from
    // the ability and played; one with an auto-destroy time goes away after
    // it, so casts do not pile copies up. nullptr, logged, for a template
    // that is unknown or holds no ability particle system.
    static AbilitiesParticleSystem* PlayAbilityVisual(AbilityBase& ability, const engine::TemplateRef& visualTemplate,
                                                      const engine::Vector3& position);
};

}  // namespace tarnvale
