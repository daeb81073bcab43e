/*
 * Picks the enemies in a cone ahead of the snake and fires one projectile at each. TakeEffect
 * passes the snake's transform and the radius to GetEnemies, then calls MakeShot for each enemy
 * returned.
 */
#include "abilities/SnakeFanDaggers.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilityShots.h"
#include "abilities/AreaStrike.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(SnakeFanDaggers::Settings, AbilityBase::Settings, projectileTemplate)

TARNVALE_REGISTER_COMPONENT(SnakeFanDaggers);

void SnakeFanDaggers::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    projectileTemplate_ = settings.projectileTemplate;
}

std::vector<GamePerson*> SnakeFanDaggers::GetEnemies(const engine::Transform& from, float radius) {
    std::vector<GamePerson*> inFan = AreaStrike::EnemiesAround(from.Position(), radius);
    std::erase_if(inFan, [&from](const GamePerson* enemy) {
        const engine::Vector3 toEnemy = enemy->GetTransform().Position() - from.Position();
        // One standing on the snake has no direction; it is not in front.
        if (glm::length(toEnemy) <= 0) return true;
        // The angle is measured from the forward direction to either side, so 30 degrees makes a
        // fan 60 wide: an enemy at 25 or exactly 30 stays, one at 40 is dropped. Height is part of
        // the direction, so an enemy far above or below can fall outside too.
        return engine::Angle(glm::normalize(toEnemy), from.Forward()) > HALF_VISUAL_AREA_ANGLE;
    });
    return inFan;
}

void SnakeFanDaggers::MakeShot(GamePerson& target) {
    GamePerson* snake = Owner();
    if (snake == nullptr) return;
    (void)AbilityShots::MakeShot(projectileTemplate_, *snake, target, snake->Damage() * Parameters().DamageCoef(),
                                 Id());
}

void SnakeFanDaggers::TakeEffect() {
    GamePerson* snake = Owner();
    if (snake == nullptr) return;
    for (GamePerson* enemy : GetEnemies(snake->GetTransform(), Parameters().Radius())) MakeShot(*enemy);
}

}  // namespace tarnvale
