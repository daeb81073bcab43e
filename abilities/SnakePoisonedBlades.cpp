/*
 * Adds a poison effect to the snake's outgoing attack, so the poison travels with the Damage
 * object instead of being dealt here.
 */
#include "abilities/SnakePoisonedBlades.h"

#include <memory>

#include "abilities/EffectDamagePerSecond.h"
#include "combat/Damage.h"
#include "foundation/tools/Helper.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SnakePoisonedBlades);

void SnakePoisonedBlades::Attack(Damage& attackInfo) {
    GamePerson* snake = Owner();
    if (snake == nullptr || !IsOpen()) return;
    const tarnvale::Parameters& bag = Parameters();
    const float time = bag.Time();
    // A copy of the table, or an empty one when the lookup finds nothing.
    auto properties =
        std::make_shared<DamageProperties>(Helper::Hash("DamageClass", "Poison").value_or(DamageProperties{}));
    // The amount grows with the duration: 4 seconds, coefficient 0.25 and damage 40 give 40.
    if (auto poison = EffectDamagePerSecond::Create(time, time * bag.DamageCoef() * snake->Damage(), snake,
                                                    std::move(properties), DamageTypeEnum::Magic)) {
        attackInfo.AddEffects(std::move(poison));
    }
}

}  // namespace tarnvale
