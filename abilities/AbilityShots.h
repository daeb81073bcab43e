#pragma once

#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

class GamePerson;
class ShotObject;

// The shots the ranged heroes' abilities fire from the pool.
struct AbilityShots {
    // Where the hero's shots leave: its shot pivot, else its own place.
    static engine::Vector3 ShotOrigin(const GamePerson& hero);
    // A homing copy of the template at the hero's shot pivot, carrying an
    // order from the hero to the target with the hero's damage type and the
    // amount, and started. nullptr (logged) when the template gives no shot.
    static ShotObject* MakeShot(const engine::TemplateRef& shotTemplate, GamePerson& hero, GamePerson& target,
                                float amount, std::string_view who);
};

}  // namespace tarnvale
