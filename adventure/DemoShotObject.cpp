/*
 * Fires a showroom shot: loads the template, takes a copy from the pool, gives it its damage order
 * and starts the flight, returning null at the first missing piece.
 */
#include "adventure/DemoShotObject.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "combat/Damage.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "units/GamePerson.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemoShotObject::Settings, speed, startEffect, startSoundName,
                                                flightEffect, flightSoundName, endEffect, endSoundName)
TARNVALE_REGISTER_COMPONENT(DemoShotObject);

ShotObject* DemoShotObject::Fire(const engine::TemplateRef& shotTemplate, const engine::Transform* pivot,
                                 GamePerson* aggressor, GamePerson* target) {
    const std::shared_ptr<const engine::Template> templ = shotTemplate.Load();
    if (!templ || pivot == nullptr || target == nullptr) {
        Console::Error("DemoShotObject", "Fire()", "the shot", shotTemplate.path,
                       "needs its template, its pivot and its target");
        return nullptr;
    }
    engine::GameObject* copy = engine::ObjectPool::Spawn(templ, pivot->Position());
    ShotObject* shot = copy != nullptr ? copy->GetComponentInChildren<ShotObject>() : nullptr;
    if (shot == nullptr) {
        Console::Error("DemoShotObject", "Fire()", "the template", shotTemplate.path, "holds no shot");
        // A copy without a shot goes back to the pool, otherwise it would stay in the scene.
        if (copy != nullptr) (void)engine::ObjectPool::Despawn(copy);
        return nullptr;
    }
    // The shot may sit on a child of the copy, so it is moved to the pivot itself; placing the
    // root alone would keep the child's offset.
    shot->GetTransform().SetPosition(pivot->Position());
    // Zero damage, yet the order still carries the aggressor and the target; it is set before
    // StartFlight().
    shot->Init(std::make_shared<Damage>(aggressor, target, DamageTypeEnum::Physics, 0.0f));
    shot->StartFlight();
    Console::Log("DemoShotObject", "fires", copy->Name(), "at", target->GetGameObject().Name());
    return shot;
}

}  // namespace tarnvale
