#pragma once

#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class GamePerson;
class GamePlayEffect;

// The pooled hit effects the fox's abilities show on the units they strike.
struct HitEffects {
    // Taken from the pool at the target's title-bar pivot, moved to its
    // info-bar pivot, played for `lifeTime` seconds with no owner.
    static GamePlayEffect* PlayAtInfoBar(const engine::TemplateRef& effectTemplate, GamePerson& target, float lifeTime);
    // Taken from the pool at the target's title-bar pivot, moved to the
    // target's own position, played for `lifeTime` seconds with no owner.
    static GamePlayEffect* PlayAtFeet(const engine::TemplateRef& effectTemplate, GamePerson& target, float lifeTime);
    // Taken from the pool at the target's title-bar pivot and attached to
    // it, so that it follows the target.
    static GamePlayEffect* PlayOnTitleBar(const engine::TemplateRef& effectTemplate, GamePerson& target);
};

}  // namespace tarnvale
