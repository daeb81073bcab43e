/*
 * Stores the hit effect template that derived abilities show, once the base has taken the shared
 * settings.
 */
#include "abilities/AllyHitEffectAbility.h"

#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AllyHitEffectAbility::Settings, AllyAbilityBase::Settings, hitEffectTemplate)

void AllyHitEffectAbility::Configure(const Settings& settings) {
    AllyAbilityBase::Configure(settings);
    hitEffectTemplate_ = settings.hitEffectTemplate;
}

}  // namespace tarnvale
