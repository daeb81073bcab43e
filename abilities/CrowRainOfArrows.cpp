/*
 * Shows the rain above the tapped point at once and strikes the ground there after a delay.
 * TakeEffect reads the point a single time and hands it to both, so the visual and the strike
 * share one centre.
 */
#include "abilities/CrowRainOfArrows.h"

#include <nlohmann/json.hpp>

#include "abilities/AreaStrike.h"
#include "abilities/HeroAbilitySteps.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(CrowRainOfArrows::Settings, AbilityBase::Settings, rainTemplate)

TARNVALE_REGISTER_COMPONENT(CrowRainOfArrows);

void CrowRainOfArrows::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    rainTemplate_ = settings.rainTemplate;
}

void CrowRainOfArrows::TakeEffect() {
    // The dereference counts on a point being set by now, which is why NeedsTargetPoint answers
    // true.
    const engine::Vector3 point = *TargetPoint();
    StartRoutine(ActivateDamage(point));
    ShowRain(point + engine::Vector3(0, kRainHeight, 0));
}

void CrowRainOfArrows::ShowRain(const engine::Vector3& point) {
    (void)HeroAbilitySteps::PlayAbilityVisual(*this, rainTemplate_, point);
}

// The point is taken by value: the routine outlives TakeEffect, whose local would be gone after
// the first wait.
engine::Routine CrowRainOfArrows::ActivateDamage(engine::Vector3 point) {
    float waited = 0.0f;
    // The wait ends on the first frame where the sum reaches the delay: at 0.5 s a frame that is
    // the fifth, at 2.5 s.
    while (waited < kStrikeDelay) {
        co_await engine::NextFrame{};
        waited += HeroAbilitySteps::PlayedDeltaTime();
    }
    // Whoever stands there now, at the crow's damage now, even if it has fallen since.
    GamePerson* crow = Owner();
    if (crow == nullptr) co_return;
    const tarnvale::Parameters& bag = Parameters();
    (void)AreaStrike::StrikeAround(*crow, point, bag.Radius(), crow->Damage() * bag.DamageCoef());
}

}  // namespace tarnvale
