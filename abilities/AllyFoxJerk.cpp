#include "abilities/AllyFoxJerk.h"

#include "abilities/AreaStrike.h"
#include "abilities/FoxJerk.h"
#include "abilities/HitEffects.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/Ally.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AllyFoxJerk::Settings, AllyAbilityBase::Settings, hitEffectTemplate)
TARNVALE_REGISTER_COMPONENT(AllyFoxJerk);

void AllyFoxJerk::Configure(const Settings& settings) {
    AllyAbilityBase::Configure(settings);
    hitEffectTemplate_ = settings.hitEffectTemplate;
}

void AllyFoxJerk::ActivateAbility() {
    if (!OwnerAlive()) return;
    StopListenActivation();
    Ally& fox = *Owner();
    const float radius = Parameters().Radius();
    for (GamePerson* enemy : AreaStrike::EnemiesAround(fox.Position(), radius * kSearchFactor)) {
        if (FoxJerk::InTheOffensiveZone(enemy->Position(), fox.GetTransform(), radius)) {
            (void)HitEffects::PlayOnTitleBar(hitEffectTemplate_, *enemy);
        }
    }
}

}  // namespace tarnvale
