/*
 * Sends a pooled bullet straight ahead of the hawk, carrying a damage order that calls back into
 * the ability's explosion. TakeEffect prepares the order first, then aims, loads and launches the
 * bullet.
 */
#include "abilities/HawkExplosiveBullet.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "abilities/AbilityShots.h"
#include "abilities/AreaStrike.h"
#include "abilities/PooledCopy.h"
#include "combat/Damage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/GamePerson.h"
#include "units/projectiles/WithoutTargetBullet.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(HawkExplosiveBullet::Settings, AbilityBase::Settings, bulletTemplate)

TARNVALE_REGISTER_COMPONENT(HawkExplosiveBullet);

void HawkExplosiveBullet::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    bulletTemplate_ = settings.bulletTemplate;
}

void HawkExplosiveBullet::TakeEffect() {
    GamePerson* hawk = Owner();
    if (hawk == nullptr) return;
    // Without a bullet the method ends here, before an order is made.
    auto* bullet = TakePooledCopy<WithoutTargetBullet>(bulletTemplate_, AbilityShots::ShotOrigin(*hawk), Id());
    if (bullet == nullptr) return;
    engine::Ref<HawkExplosiveBullet> self(this);
    // The order names no target, because the bullet is not aimed at a unit. Damage 100 with a
    // coefficient of 1.5 makes an order of 150.
    auto order = std::make_shared<Damage>(hawk, nullptr, hawk->DamageType(), hawk->Damage() * Parameters().DamageCoef(),
                                          [self](const DamageInfo& info, float amount) {
                                              if (HawkExplosiveBullet* ability = self.Get()) {
                                                  ability->Explosion(info, amount);
                                              }
                                          });
    // The direction is the hawk's present facing, not a point, so any turn towards the tapped
    // place has to come before this call. Flight starts last, once direction and order are both
    // set.
    bullet->SetParams(hawk->GetTransform().Forward(), false, kFlightDistance, false);
    bullet->Init(std::move(order));
    bullet->StartFlight();
}

}  // namespace tarnvale
