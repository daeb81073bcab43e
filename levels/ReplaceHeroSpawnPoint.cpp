/*
 * On the hero's first contact it retires the first spawn point, switches on the replacing one's
 * object and destroys its own.
 */
#include "levels/ReplaceHeroSpawnPoint.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "levels/HeroSpawnPoint.h"
#include "levels/LevelContact.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/Hero.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ReplaceHeroSpawnPoint::Settings, replacingSpawnPoint)
TARNVALE_REGISTER_COMPONENT(ReplaceHeroSpawnPoint);

void ReplaceHeroSpawnPoint::OnTriggerEnter(engine::Collider& other) {
    if (fired_) return;
    if (UnitOnContact<Hero>(other) == nullptr) return;
    // Set before anything changes, so another contact arriving ahead of the destruction cannot
    // remove a second point. The removal runs while the replacing point's object is still
    // inactive.
    fired_ = true;
    HeroSpawnPoint::RemoveFirst();
    if (HeroSpawnPoint* replacing = settings_.replacingSpawnPoint.Get()) {
        replacing->GetGameObject().SetActive(true);
    } else {
        Console::Error("ReplaceHeroSpawnPoint", "OnTriggerEnter()", GetGameObject().Name(),
                       "has no replacing spawn point; the hero respawns at the remaining points");
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace tarnvale
