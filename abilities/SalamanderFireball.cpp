/*
 * Throws a projectile whose hit is described by a Damage order prepared before the flight.
 * TakeEffect spawns the ball, builds the order with the burst callback, and hands over direction
 * and order before starting the flight. When the callback fires, it calls Explosion on the ability
 * if that still exists.
 */
#include "abilities/SalamanderFireball.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "abilities/AreaStrike.h"
#include "abilities/HeroAbilitySteps.h"
#include "combat/Damage.h"
#include "combat/DamageInfo.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/GamePerson.h"
#include "units/projectiles/WithoutTargetBullet.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(SalamanderFireball::Settings, AbilityBase::Settings, fireBallTemplate)

TARNVALE_REGISTER_COMPONENT(SalamanderFireball);

void SalamanderFireball::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    fireBallTemplate_ = settings.fireBallTemplate;
}

void SalamanderFireball::TakeEffect() {
    GamePerson* salamander = Owner();
    if (salamander == nullptr) return;
    WithoutTargetBullet* ball = HeroAbilitySteps::SpawnStraightShot(*salamander, fireBallTemplate_);
    if (ball == nullptr) return;
    // The ball may land after the ability is gone: the callback holds a reference, not the ability.
    engine::Ref<SalamanderFireball> self(this);
    const DamageCallback burst = [self](const DamageInfo& info, float amount) {
        if (SalamanderFireball* fireball = self.Get()) fireball->Explosion(info, amount);
    };
    // No target is named, since the enemy is not known until the ball meets one. The same burst
    // fills both callback places, so either outcome sets it off. With damage 50 and a target
    // coefficient of 2 the order carries 100.
    auto order = std::make_shared<Damage>(salamander, nullptr, salamander->DamageType(),
                                          salamander->Damage() * Parameters().TargetDamageCoef(), burst, burst);
    ball->SetParams(salamander->GetTransform().Forward(), false, kFlightDistance, true, TargetPoint());
    ball->Init(order);
    ball->StartFlight();
}

}  // namespace tarnvale
