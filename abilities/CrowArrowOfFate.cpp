/*
 * Spawns one arrow from the configured template, sets its box as wide as the ability's radius,
 * gives it a damage order and launches it along the crow's facing. Configure has to supply the
 * template before TakeEffect can spawn anything. The amount of damage is worked out once, at
 * launch, from the crow's damage at that moment.
 */
#include "abilities/CrowArrowOfFate.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "abilities/HeroAbilitySteps.h"
#include "combat/Damage.h"
#include "foundation/tools/Console.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/GamePerson.h"
#include "units/projectiles/WithoutTargetBullet.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(CrowArrowOfFate::Settings, AbilityBase::Settings, arrowTemplate)

TARNVALE_REGISTER_COMPONENT(CrowArrowOfFate);

void CrowArrowOfFate::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    arrowTemplate_ = settings.arrowTemplate;
}

void CrowArrowOfFate::TakeEffect() {
    GamePerson* crow = Owner();
    if (crow == nullptr) return;
    WithoutTargetBullet* arrow = HeroAbilitySteps::SpawnStraightShot(*crow, arrowTemplate_);
    if (arrow == nullptr) return;
    const tarnvale::Parameters& bag = Parameters();
    // The talent widens the arrow: only its breadth follows the radius.
    engine::Collider* volume = arrow->GetComponent<engine::Collider>();
    if (volume != nullptr && volume->Shape() == engine::ColliderShape::Box) {
        const engine::Vector3 size = volume->Size();
        // The radius replaces x as it is, not doubled: a Radius of 3 sets x to 3, whatever width
        // the template had.
        volume->SetSize(engine::Vector3(bag.Radius(), size.y, size.z));
    } else {
        Console::Error("CrowArrowOfFate", "TakeEffect()", "arrow template", arrowTemplate_.path,
                       "has no box hit volume; its width is left as it is");
    }
    // The order names no victim, because none is known when the arrow leaves the crow.
    auto order = std::make_shared<Damage>(crow, nullptr, crow->DamageType(), crow->Damage() * bag.TargetDamageCoef());
    arrow->SetParams(crow->GetTransform().Forward(), true, kFlightDistance, false);
    arrow->Init(order);
    arrow->StartFlight();
}

}  // namespace tarnvale
