#pragma once

#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

class GamePerson;

// A showroom projectile: it flies and lands like any shot, and hurts nobody.
class DemoShotObject final : public ShotObject {
public:
    struct Settings : ShotObject::Settings {};
    void Configure(const Settings& settings) { ShotObject::Configure(settings); }

    void ActivateDamage() override {}

    // A copy of the template's shot from the pool, at the pivot, flown at the
    // target with an order of nothing; nullptr (logged) when a piece is missing.
    static ShotObject* Fire(const engine::TemplateRef& shotTemplate, const engine::Transform* pivot,
                            GamePerson* aggressor, GamePerson* target);
};

}  // namespace tarnvale
