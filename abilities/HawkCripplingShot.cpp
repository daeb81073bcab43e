/*
 * Attaches a callback to each outgoing damage order, and when that callback runs puts a
 * damage-over-time effect and a slowdown on the unit hit. Attack only does the attaching;
 * SetEffects reads the hawk's damage and the ability's parameters later, when the callback fires.
 */
#include "abilities/HawkCripplingShot.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "abilities/EffectDamagePerSecond.h"
#include "abilities/StatChangingEffects.h"
#include "combat/Damage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(HawkCripplingShot::Settings, AbilityBase::Settings, duration)

TARNVALE_REGISTER_COMPONENT(HawkCripplingShot);

void HawkCripplingShot::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    duration_ = settings.duration;
}

void HawkCripplingShot::Attack(Damage& attackInfo) {
    if (Level() <= 0) return;
    // The order can outlive this component, so the callback holds a Ref and does nothing once
    // Get() yields null.
    engine::Ref<HawkCripplingShot> self(this);
    attackInfo.AddPositiveCallback([self](const DamageInfo& info, float amount) {
        if (HawkCripplingShot* shot = self.Get()) shot->SetEffects(info, amount);
    });
}

void HawkCripplingShot::SetEffects(const DamageInfo& damageInfo, float /*actualDamageAmount*/) {
    GamePerson* hawk = Owner();
    GamePerson* unit = damageInfo.Target();
    if (hawk == nullptr || unit == nullptr) return;
    const tarnvale::Parameters& bag = Parameters();
    // The amount grows with the duration: damage 100, coefficient 0.2 and 5 seconds hand over 100.
    // If Create gives nothing, the slowdown below is still applied.
    if (auto poison = EffectDamagePerSecond::Create(duration_, hawk->Damage() * bag.DamageCoef() * duration_,
                                                    damageInfo.Aggressor(), std::make_shared<DamageProperties>(),
                                                    damageInfo.Type())) {
        unit->AddEffect(std::move(poison));
    }
    unit->AddEffect(std::make_shared<EffectSlowdown>(duration_, bag.SlowdownMoveCoef()));
}

}  // namespace tarnvale
