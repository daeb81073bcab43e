/*
 * Fires one shot when the animation's event arrives, aimed at whatever the owner's last target is
 * at that moment rather than at the one stored by Run.
 */
#include "abilities/AllyHawkExplosiveBullet.h"

#include "platform/ui/SettingsJsonDefine.h"
#include "units/Ally.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AllyHawkExplosiveBullet::Settings, AllyAbilityBase::Settings, bulletTemplate)
TARNVALE_REGISTER_COMPONENT(AllyHawkExplosiveBullet);

void AllyHawkExplosiveBullet::Configure(const Settings& settings) {
    AllyAbilityBase::Configure(settings);
    bulletTemplate_ = settings.bulletTemplate;
}

void AllyHawkExplosiveBullet::ActivateAbility() {
    if (!OwnerAlive()) return;
    StopListenActivation();
    ShotObject* shot = SpawnShot(bulletTemplate_);
    if (shot == nullptr) return;
    // Only the look: the server reports the hit.
    shot->Init(Owner()->LastTarget());
    // The shot comes from SpawnShot not yet flying, so it gets its target before it starts.
    shot->StartFlight();
}

}  // namespace tarnvale
