/*
 * Splits the ability into a visual shown at once and a delayed strike on the same point.
 * TakeEffect reads the tapped point, spawns the visual there and starts a routine that counts
 * played time before hitting the area.
 */
#include "abilities/SalamanderMeteorRain.h"

#include <nlohmann/json.hpp>

#include "abilities/AreaStrike.h"
#include "abilities/HeroAbilitySteps.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(SalamanderMeteorRain::Settings, AbilityBase::Settings, meteorRainTempalte)

TARNVALE_REGISTER_COMPONENT(SalamanderMeteorRain);

void SalamanderMeteorRain::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    meteorRainTempalte_ = settings.meteorRainTempalte;
}

void SalamanderMeteorRain::TakeEffect() {
    // Read without a check, so a point must be set by now; NeedsTargetPoint returns true for that
    // reason.
    const engine::Vector3 point = *TargetPoint();
    SpawnMeteors(point);
    StartRoutine(ActivateDamage(point));
}

void SalamanderMeteorRain::SpawnMeteors(const engine::Vector3& point) {
    (void)HeroAbilitySteps::PlayAbilityVisual(*this, meteorRainTempalte_, point);
}

// The point is taken by value because the routine outlives the local variable in TakeEffect.
engine::Routine SalamanderMeteorRain::ActivateDamage(engine::Vector3 point) {
    float waited = 0.0f;
    while (waited < kStrikeDelay) {
        co_await engine::NextFrame{};
        waited += HeroAbilitySteps::PlayedDeltaTime();
    }
    // Whoever stands there now, at the salamander's damage now, even if it has fallen since.
    GamePerson* salamander = Owner();
    if (salamander == nullptr) co_return;
    const tarnvale::Parameters& bag = Parameters();
    (void)AreaStrike::StrikeAround(*salamander, point, bag.Radius(), salamander->Damage() * bag.DamageCoef());
}

}  // namespace tarnvale
