/*
 * Looks for a target in the lane along the crow's facing, then launches either one straight arrow
 * or a main arrow with extras around its target. TakeEffect keeps the chosen enemy in target_,
 * which Target() reports until Run clears it. Both branches only spawn the main arrow; it gets its
 * damage order and starts at the end of TakeEffect, after the extras are already on their way.
 */
#include "abilities/CrowShotTheCrow.h"

#include <cmath>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/AreaStrike.h"
#include "abilities/HeroAbilitySteps.h"
#include "combat/Damage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/GamePerson.h"
#include "units/projectiles/ShotObject.h"
#include "units/projectiles/WithoutTargetBullet.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(CrowShotTheCrow::Settings, AbilityBase::Settings, arrowWithoutTargetTemplate,
                              arrowWithTargetTemplate, additionalArrowTemplate)

TARNVALE_REGISTER_COMPONENT(CrowShotTheCrow);

void CrowShotTheCrow::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    shots_ = settings;
}

bool CrowShotTheCrow::Run() {
    // Cleared before the base run, so the enemy of the previous shot is forgotten even if this run
    // is refused.
    target_.Reset();
    return TargetTapAbility::Run();
}

namespace {

GamePerson* ChooseTarget(const engine::Transform& crow, const std::vector<GamePerson*>& candidates) {
    const engine::Vector3 origin = crow.Position();
    const engine::Vector3 facing = crow.Forward();
    GamePerson* chosen = nullptr;
    float nearest = 0;
    for (GamePerson* candidate : candidates) {
        if (candidate == nullptr || candidate->IsDeath()) continue;
        const engine::Vector3 at = candidate->GetTransform().Position();
        // Height is left out here, so an enemy standing above or below the crow is not pushed out
        // of the lane for it.
        const engine::Vector3 offset(at.x - origin.x, 0, at.z - origin.z);
        // The distance from the line is the flat offset times the sine of its angle to the facing.
        // An enemy 10 away at 5 degrees is 0.87 aside and stays in; at 6 degrees it is 1.05 aside
        // and is skipped. The sine is the same at 175 degrees as at 5, which is why enemies behind
        // the crow qualify too.
        const float aside = glm::length(offset) * std::sin(engine::Angle(facing, offset) * glm::pi<float>() / 180.0f);
        if (aside > CrowShotTheCrow::kLaneHalfWidth) continue;
        // The straight-line distance decides, height included; the first listed keeps a tie.
        const engine::Vector3 toCandidate = at - origin;
        // Squared distances sort the same way as plain ones, so no root is needed.
        const float squared = glm::dot(toCandidate, toCandidate);
        if (chosen == nullptr || squared < nearest) {
            chosen = candidate;
            nearest = squared;
        }
    }
    return chosen;
}

}  // namespace

GamePerson* CrowShotTheCrow::GetTarget(float range) const {
    const GamePerson* crow = Owner();
    if (crow == nullptr) return nullptr;
    const engine::Transform& body = crow->GetTransform();
    return ChooseTarget(body, AreaStrike::EnemiesAround(body.Position(), range));
}

void CrowShotTheCrow::TakeEffect() {
    GamePerson* crow = Owner();
    if (crow == nullptr) return;
    target_ = GetTarget(kSearchRange);
    GamePerson* target = target_.Get();
    ShotObject* arrow = nullptr;
    if (target == nullptr) {
        if (WithoutTargetBullet* straight =
                HeroAbilitySteps::SpawnStraightShot(*crow, shots_.arrowWithoutTargetTemplate)) {
            straight->SetParams(crow->GetTransform().Forward(), false, kFlightDistance, false);
            arrow = straight;
        }
    } else {
        arrow = HeroAbilitySteps::SpawnShot(*crow, shots_.arrowWithTargetTemplate);
        const tarnvale::Parameters& bag = Parameters();
        const float around = crow->Damage() * bag.AroundDamageCoef();
        std::vector<GamePerson*> others = AreaStrike::EnemiesAround(target->GetTransform().Position(), bag.Radius());
        // The search is centred on the target itself, so the target can turn up in its own
        // surroundings. Removing it leaves it the main arrow alone.
        std::erase(others, target);
        for (GamePerson* enemy : others) {
            ShotObject* extra = HeroAbilitySteps::SpawnShot(*crow, shots_.additionalArrowTemplate);
            // One failed spawn ends the extras, but the main arrow below is still launched.
            if (extra == nullptr) break;
            extra->Init(std::make_shared<Damage>(crow, enemy, crow->DamageType(), around));
            extra->StartFlight();
        }
    }
    if (arrow == nullptr) return;
    // For the straight arrow target is null here, so its order names no victim.
    arrow->Init(
        std::make_shared<Damage>(crow, target, crow->DamageType(), crow->Damage() * Parameters().TargetDamageCoef()));
    arrow->StartFlight();
}

}  // namespace tarnvale
